// The form that every numeric value takes on its way from one type to another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/automation/types.h"

namespace tsdb {

__extension__ using Int128 = __int128;

// An exact value, or a floating-point one that is good for a number of significant digits.
class Number {
 public:
  // `units` divided by ten to the power of `scale`.
  static Number Exact(Int128 units, int scale = 0) { return {units, scale, 0, 0}; }
  static Number Real(double value, int digits) { return {0, 0, value, digits}; }

  // The value of a numeric, boolean, date or empty VARIANT.
  static std::optional<Number> Of(const VARIANT& value);

  double ToDouble() const;
  std::optional<DECIMAL> ToDecimal() const;
  std::string ToText() const;

  // The value in units of ten to the power of -`scale`, ties to even; none when it is enormous.
  std::optional<Int128> Round(int scale) const;

  // Negative, zero or positive.
  static int Compare(const Number& left, const Number& right);

  static constexpr int kFloatDigits = 7;
  static constexpr int kDoubleDigits = 15;
  static constexpr int kCurrencyScale = 4;

 private:
  Number(Int128 units, int scale, double real, int digits)
      : units_(units), scale_(scale), real_(real), digits_(digits) {}

  bool IsExact() const { return digits_ == 0; }

  Int128 units_;
  int scale_;
  double real_;
  int digits_;
};

// A number as US English writes it: "-1,234.5", "($12)", "1e3", "12-" or "&HFF".
class NumberText {
 public:
  static std::optional<NumberText> Parse(std::u16string_view text);

  // Both are none when the value is too large. ToExact keeps as many decimals as a DECIMAL holds.
  std::optional<Number> ToReal() const;
  std::optional<Number> ToExact() const;

 private:
  bool ReadDecimal(std::u16string_view& text);
  bool ReadExponent(std::u16string_view& text);
  bool ReadRadix(std::u16string_view& text);

  bool negative_ = false;
  std::string digits_;  // without leading zeros
  long exponent_ = 0;
};

inline constexpr int kLargestDecimalScale = 28;
inline constexpr Int128 kLargestDecimal = (Int128{1} << 96) - 1;

}  // namespace tsdb
