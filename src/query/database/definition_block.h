#pragma once

#include <array>
#include <cstdint>

#include "query/database/string_handle.h"

namespace tsdb {

// Values and texts that a saved definition carries along. Nothing here interprets them.
struct DefinitionBlock {
  struct Entry {
    std::uint16_t value = 0;
    std::array<QEStringHandle, 2> texts;
  };
  std::array<Entry, 2> entries;

  // These two are stored behind everything else, and only with the flag.
  bool hasExtraTexts = false;
  std::array<QEStringHandle, 2> extraTexts;
};

// Carried along in the same way, in a record ahead of the header.
struct DefinitionExtension {
  std::uint32_t value = 0;
  std::uint8_t flag = 0;
};

}  // namespace tsdb
