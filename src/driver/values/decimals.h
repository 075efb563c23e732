// Whole numbers to and from the Automation DECIMAL.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/automation/types.h"

namespace tsdb {

constexpr DECIMAL DecimalFromUnsigned(std::uint64_t value) { return {.Lo64 = value}; }

// `value` divided by ten to the power of `scale`.
constexpr DECIMAL DecimalFromSigned(std::int64_t value, BYTE scale = 0) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? DECIMAL{.scale = scale, .sign = DECIMAL_NEG, .Lo64 = 0 - bits}
                   : DECIMAL{.scale = scale, .Lo64 = bits};
}

// Cut toward zero; 0 when that needs more than 63 bits.
constexpr std::int64_t DecimalIntegerPart(const DECIMAL& value) {
  std::uint64_t words[] = {value.Hi32, value.Lo64 >> 32, value.Lo64 & 0xFFFFFFFF};
  for (int digit = 0; digit < value.scale; ++digit) {
    std::uint64_t remainder = 0;
    for (std::uint64_t& word : words) {
      word |= remainder << 32;
      remainder = word % 10;
      word /= 10;
    }
  }
  if (words[0] != 0 || words[1] > std::numeric_limits<std::int32_t>::max()) return 0;
  const auto magnitude = static_cast<std::int64_t>(words[1] << 32 | words[2]);
  return (value.sign & DECIMAL_NEG) != 0 ? -magnitude : magnitude;
}

}  // namespace tsdb
