#pragma once

#include <compare>
#include <cstdint>

namespace tsdb {

// The version of a stored dictionary, such as 1.1B.
struct DictionaryVersion {
  std::uint16_t major = 0;
  std::uint16_t minor = 0;
  std::uint8_t letter = 0;

  auto operator<=>(const DictionaryVersion&) const = default;

  bool IsTooNew() const { return *this > DictionaryVersion{1, 1, 'B'}; }
  bool HasOptionalBlocks() const { return minor != 0; }
};

}  // namespace tsdb
