// The decimal digits of a double, the same on every system and in every C locale. A value is taken
// to 17 significant digits and those are rounded, ties away from zero.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tsdb {

// Larger requests for decimals or significant digits are cut to this.
inline constexpr int kMaxDigitsRequested = 200;

// The value 0.DIGITS x 10^exponent. The digits of a value that is not finite are "inf" or "nan".
struct DecimalDigits {
  std::string_view digits() const { return {buffer.data(), count}; }

  std::array<char, 512> buffer;
  size_t count = 0;
  int exponent = 0;
  bool negative = false;
};

// The digits down to `decimals` places behind the point, without leading zeros: 0.0456 to three
// places is "46" with exponent -1. Zero is `decimals` zeros with exponent 0; any other value that
// rounds to zero has no digits and the exponent -`decimals`. Does not allocate.
DecimalDigits FixedDigits(double value, int decimals);

// Exactly `count` significant digits (at least one); zero has exponent 0. Does not allocate.
DecimalDigits ScientificDigits(double value, int count);

// What "%.*f" and "%.*g" print.
std::string FormatFixed(double value, int decimals);
std::string FormatGeneral(double value, int significantDigits);

}  // namespace tsdb
