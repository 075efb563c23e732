// Views of raw bytes.
#pragma once

#include <cstdint>
#include <span>

namespace tsdb {

using ByteSpan = std::span<const std::uint8_t>;
using MutableByteSpan = std::span<std::uint8_t>;

}  // namespace tsdb
