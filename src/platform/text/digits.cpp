#include "platform/text/digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tsdb {
namespace {

constexpr int kSignificantDigits = 17;

DecimalDigits Digits(std::string_view digits, int exponent, bool negative) {
  DecimalDigits result;
  result.count = digits.copy(result.buffer.data(), digits.size());
  result.exponent = exponent;
  result.negative = negative;
  return result;
}

DecimalDigits NotFinite(double value) {
  return Digits(std::isnan(value) ? "nan" : "inf", 1, value < 0);
}

DecimalDigits SignificantDigits(double value) {
  if (value == 0) return Digits("", 0, false);

  // "d.dddddddddddddddde+xx"; the first digit moves onto the point.
  char text[32];
  const char* end = std::to_chars(text, std::end(text), std::fabs(value),
                                  std::chars_format::scientific, kSignificantDigits - 1)
                        .ptr;
  text[1] = text[0];
  const char* sign = text + kSignificantDigits + 2;
  int power = 0;
  std::from_chars(sign + 1, end, power);
  return Digits({text + 1, kSignificantDigits}, (*sign == '-' ? -power : power) + 1, value < 0);
}

// Pads or rounds to `count` digits; a carry out of the first gives one more.
void RoundTo(DecimalDigits& number, size_t count) {
  char* digits = number.buffer.data();
  const bool roundUp = count < number.count && digits[count] >= '5';
  if (count > number.count) std::fill(digits + number.count, digits + count, '0');
  number.count = count;
  if (!roundUp) return;

  size_t at = count;
  while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
  if (at > 0) {
    ++digits[at - 1];
    return;
  }
  digits[number.count++] = '0';
  digits[0] = '1';
  ++number.exponent;
}

std::string Sign(const DecimalDigits& number) { return number.negative ? "-" : ""; }

// Writes the digits with `whole` of them before the point, which may be none or fewer.
std::string WithPoint(std::string_view digits, int whole) {
  std::string text(digits);
  if (whole <= 0) text.insert(0, 1 - whole, '0');
  const size_t point = std::max(whole, 1);
  if (point < text.size()) text.insert(point, 1, '.');
  return text;
}

std::string WithoutTrailingZeros(std::string text) {
  if (text.find('.') == text.npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

DecimalDigits FixedDigits(double value, int decimals) {
  if (!std::isfinite(value)) return NotFinite(value);

  decimals = std::clamp(decimals, 0, kMaxDigitsRequested);
  DecimalDigits number = SignificantDigits(value);
  const int count = number.exponent + decimals;
  if (count < 0) return Digits("", -decimals, number.negative);
  RoundTo(number, count);
  return number;
}

DecimalDigits ScientificDigits(double value, int count) {
  if (!std::isfinite(value)) return NotFinite(value);

  count = std::clamp(count, 1, kMaxDigitsRequested);
  DecimalDigits number = SignificantDigits(value);
  RoundTo(number, count);
  number.count = count;
  return number;
}

std::string FormatFixed(double value, int decimals) {
  const DecimalDigits number = FixedDigits(value, decimals);
  if (!std::isfinite(value)) return Sign(number).append(number.digits());
  return Sign(number) + WithPoint(number.digits(), number.exponent);
}

std::string FormatGeneral(double value, int significantDigits) {
  if (value == 0 || !std::isfinite(value)) return FormatFixed(value, 0);

  const DecimalDigits number = ScientificDigits(value, significantDigits);
  const int power = number.exponent - 1;
  const bool scientific = power < -4 || power >= static_cast<int>(number.count);
  std::string text =
      Sign(number) + WithoutTrailingZeros(WithPoint(number.digits(), scientific ? 1 : power + 1));
  if (!scientific) return text;

  text += power < 0 ? "e-" : "e+";
  if (std::abs(power) < 10) text += '0';
  return text + std::to_string(std::abs(power));
}

}  // namespace tsdb
