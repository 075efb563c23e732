/*
 * Turns the numeric kinds of a VARIANT into one common value, and that value into a double, a
 * DECIMAL, text or rounded units. Integers, booleans, currency and decimals stay exact as a
 * 128-bit integer with a power-of-ten scale, while floats and dates stay doubles with a count of
 * good digits. Compare uses Round to bring two exact values to one scale and otherwise falls back
 * to doubles.
 */
#include "platform/posix/automation/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tsdb {
namespace {

constexpr Int128 PowerOfTen(int exponent) {
  Int128 power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

Int128 Magnitude(Int128 value) { return value < 0 ? -value : value; }

// The divisor must be positive. Division truncates toward zero, so the remainder decides whether
// to step one further out: 25 / 10 stays 2, 35 / 10 becomes 4. The step takes its sign from the
// dividend because the quotient may be 0, as in -7 / 10, which gives -1.
Int128 DivideTiesToEven(Int128 dividend, Int128 divisor) {
  const Int128 quotient = dividend / divisor;
  const Int128 twiceRest = 2 * Magnitude(dividend % divisor);
  const bool away = twiceRest > divisor || (twiceRest == divisor && quotient % 2 != 0);
  return away ? quotient + (dividend < 0 ? -1 : 1) : quotient;
}

std::string ExactText(Int128 units, int scale) {
  for (; scale > 0 && units % 10 == 0; --scale) units /= 10;
  std::string text;
  Int128 rest = Magnitude(units);
  // Digits come out last first and are reversed at the end. The loop goes on to place == scale
  // even after rest is 0, which supplies the zeros of 5 at scale 2, "0.05", and the single digit
  // of a plain 0.
  for (int place = 0; rest != 0 || place <= scale; ++place, rest /= 10) {
    if (place == scale && place > 0) text += '.';
    text += static_cast<char>('0' + static_cast<int>(rest % 10));
  }
  if (units < 0) text += '-';
  std::reverse(text.begin(), text.end());
  return text;
}

std::string RealText(double value, int digits) {
  if (value == 0) return "0";  // also for minus zero
  char text[32];
  char* end = std::to_chars(text, std::end(text), value, std::chars_format::general, digits).ptr;
  std::replace(text, end, 'e', 'E');
  return {text, end};
}

template <typename T>
int Order(T left, T right) {
  return left < right ? -1 : left == right ? 0 : 1;
}

}  // namespace

std::optional<Number> Number::Of(const VARIANT& value) {
  switch (value.vt) {
    case VT_EMPTY: return Exact(0);
    case VT_I1: return Exact(value.cVal);
    case VT_UI1: return Exact(value.bVal);
    case VT_I2: return Exact(value.iVal);
    case VT_UI2: return Exact(value.uiVal);
    case VT_I4: return Exact(value.lVal);
    case VT_UI4: return Exact(value.ulVal);
    case VT_INT: return Exact(value.intVal);
    case VT_UINT: return Exact(value.uintVal);
    case VT_I8: return Exact(value.llVal);
    case VT_UI8: return Exact(value.ullVal);
    case VT_BOOL: return Exact(value.boolVal);
    case VT_CY: return Exact(value.cyVal.int64, kCurrencyScale);
    case VT_R4: return Real(value.fltVal, kFloatDigits);
    case VT_R8: return Real(value.dblVal, kDoubleDigits);
    case VT_DATE: return Real(value.date, kDoubleDigits);
    case VT_DECIMAL: {
      const DECIMAL& decimal = value.decVal;
      if (decimal.scale > kLargestDecimalScale) return std::nullopt;
      const Int128 magnitude = Int128{decimal.Hi32} << 64 | decimal.Lo64;
      return Exact(decimal.sign & DECIMAL_NEG ? -magnitude : magnitude, decimal.scale);
    }
    default: return std::nullopt;
  }
}

double Number::ToDouble() const {
  if (!IsExact()) return real_;
  return static_cast<double>(units_) / static_cast<double>(PowerOfTen(scale_));
}

std::optional<DECIMAL> Number::ToDecimal() const {
  if (!IsExact()) {
    // Through text, so that 0.1 keeps its digits and not those of the nearest double.
    const std::string text = ToText();
    // Infinity and NaN have no digits to parse and end as none.
    const auto parsed = NumberText::Parse(std::u16string(text.begin(), text.end()));
    const auto exact = parsed ? parsed->ToExact() : std::nullopt;
    return exact ? exact->ToDecimal() : std::nullopt;
  }
  const Int128 magnitude = Magnitude(units_);
  return DECIMAL{.scale = static_cast<BYTE>(scale_),
                 .sign = units_ < 0 ? DECIMAL_NEG : BYTE{0},
                 .Hi32 = static_cast<ULONG>(magnitude >> 64),
                 .Lo64 = static_cast<ULONGLONG>(magnitude)};
}

std::string Number::ToText() const {
  return IsExact() ? ExactText(units_, scale_) : RealText(real_, digits_);
}

std::optional<Int128> Number::Round(int scale) const {
  if (IsExact() && scale < scale_) return DivideTiesToEven(units_, PowerOfTen(scale_ - scale));
  if (IsExact()) {
    Int128 units;
    if (__builtin_mul_overflow(units_, PowerOfTen(scale - scale_), &units)) return std::nullopt;
    return units;
  }
  const double scaled = real_ * static_cast<double>(PowerOfTen(scale));
  // Negated so that a NaN is refused too; the limit keeps the cast within Int128.
  if (!(std::fabs(scaled) < 1e30)) return std::nullopt;
  // std::remainder measures from the nearest integer, ties to even, so 2.5 loses 0.5 and gives 2,
  // while 3.5 loses -0.5 and gives 4.
  return static_cast<Int128>(scaled - std::remainder(scaled, 1.0));
}

int Number::Compare(const Number& left, const Number& right) {
  if (left.IsExact() && right.IsExact()) {
    const int scale = std::max(left.scale_, right.scale_);
    const auto a = left.Round(scale);
    const auto b = right.Round(scale);
    // Scaling up may overflow Int128; then the doubles below decide.
    if (a && b) return Order(*a, *b);
  }
  return Order(left.ToDouble(), right.ToDouble());
}

}  // namespace tsdb
