/*
 * Hands libFuzzer's inputs to the target's Run, and supplies Require, whose abort is what
 * libFuzzer records as a crash.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz_target.h"

void tsdb::fuzz::Require(bool promise, const std::string& otherwise) {
  if (promise) return;
  std::fprintf(stderr, "%s\n", otherwise.c_str());
  std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tsdb::fuzz::Run({data, size});
  return 0;
}
