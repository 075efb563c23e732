// Arithmetic on numbers and currency as formulas hold them: scaled by kNumberScale.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>

#include "formula/core/values.h"

namespace tsdb {

// To that many decimals of the unscaled value; a negative count goes left of the point. Halves
// round away from zero, and both forgive a value that falls short by 1e-10 of the last place.
double RoundScaled(double scaled, int decimals);
double TruncateScaled(double scaled, int decimals);

// The unscaled value, rounded. None unless that fits in 32 bits.
std::optional<std::int32_t> ValueToRoundedWholeNumber(double scaled);

// To 15 significant digits. What is too large or too small for that stays as it is.
double RoundToSignificantDigits(double value);

// Compares 15 significant digits, so that 1 / 3 * 3 equals 1.
inline std::partial_ordering CompareNumbers(double a, double b) {
  // Rounding moves a value by less than 1e-14 of itself, so it cannot reorder values further apart.
  constexpr double kClose = 1e-13;
  if (a == b || std::fabs(a - b) > kClose * std::fabs(a)) return a <=> b;
  return RoundToSignificantDigits(a) <=> RoundToSignificantDigits(b);
}

enum class FLArithmetic : std::uint8_t {
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kWholeDivide,  // rounds its operands first
  kMod,          // likewise
  kRemainder,
  kPercent,  // the left as a percentage of the right
};

// None for a division by zero.
inline std::optional<double> ArithmeticOp(FLArithmetic operation, double left, double right) {
  using enum FLArithmetic;
  if (operation == kAdd) return left + right;
  if (operation == kSubtract) return left - right;
  if (operation == kMultiply) return left * right / kNumberScale;

  if (operation == kWholeDivide || operation == kMod) {
    left = RoundScaled(left, 0);
    right = RoundScaled(right, 0);
  }
  if (right == 0) return std::nullopt;
  if (operation == kDivide) return left * kNumberScale / right;
  if (operation == kWholeDivide) return TruncateScaled(left / right * kNumberScale, 0);
  if (operation == kPercent) return left * (100 * kNumberScale) / right;
  return left - std::trunc(left / right) * right;
}

}  // namespace tsdb
