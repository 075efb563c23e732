// What each fuzz target supplies. It is built twice: under libFuzzer, and with replay.cpp as an
// ordinary test that runs its seeds and the files in cases/NAME/, each of which once showed a
// fault.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/bytes/byte_span.h"

namespace tsdb::fuzz {

using Bytes = std::vector<std::uint8_t>;

// Any input must end in a result or a status. A broken promise stops the process.
void Run(ByteSpan input);

// Valid inputs for the fuzzer to start from.
std::vector<Bytes> MakeSeeds();

// The words that mean something in an input.
std::vector<std::string> MakeWords();

void Require(bool promise, const std::string& otherwise);

}  // namespace tsdb::fuzz
