/*
 * Reads a number written in the US English manner and converts it to a floating-point or an exact
 * Number. Parse reduces the text to a sign, a run of digits without leading zeros and a power of
 * ten, and ToReal and ToExact work from those three alone. Zero is an empty run of digits.
 */
#include <charconv>

#include "platform/posix/automation/number.h"
#include "platform/posix/automation/text_scan.h"

namespace tsdb {

std::optional<NumberText> NumberText::Parse(std::u16string_view text) {
  NumberText number;
  // Shared by all three calls of the lambda, so a second sign outside the exponent fails the
  // parse.
  bool hasSign = false;
  const auto takeSignAndSymbol = [&] {
    for (SkipBlanks(text); !text.empty(); SkipBlanks(text)) {
      const bool minus = text.front() == u'-';
      if (!hasSign && Take(text, u"+-")) {
        hasSign = true;
        number.negative_ |= minus;
      } else if (!Take(text, u"$")) {
        break;
      }
    }
  };

  takeSignAndSymbol();
  const bool bracketed = Take(text, u"(");
  takeSignAndSymbol();
  if (!(Take(text, u"&") ? number.ReadRadix(text) : number.ReadDecimal(text))) return std::nullopt;
  takeSignAndSymbol();
  if (bracketed && !Take(text, u")")) return std::nullopt;
  SkipBlanks(text);
  if (!text.empty()) return std::nullopt;

  number.negative_ |= bracketed;
  return number;
}

bool NumberText::ReadDecimal(std::u16string_view& text) {
  bool anyDigit = false;
  bool inFraction = false;
  for (;;) {
    if (const auto digit = TakeDigit(text)) {
      anyDigit = true;
      // Zeros ahead of the first other digit are dropped but still counted in a fraction: "0.05"
      // leaves "5" and exponent -2.
      if (*digit != 0 || !digits_.empty()) digits_ += static_cast<char>('0' + *digit);
      if (inFraction) --exponent_;
    } else if (!inFraction && Take(text, u".")) {
      inFraction = true;
    } else if (!anyDigit || !Take(text, u",")) {
      return anyDigit && (!Take(text, u"e") || ReadExponent(text));
    }
  }
}

bool NumberText::ReadExponent(std::u16string_view& text) {
  const bool minus = text.starts_with(u'-');
  Take(text, u"+-");
  const auto exponent = TakeInteger(text);
  if (exponent) exponent_ += minus ? -*exponent : *exponent;
  return exponent.has_value();
}

bool NumberText::ReadRadix(std::u16string_view& text) {
  const int radix = Take(text, u"h") ? 16 : Take(text, u"o") ? 8 : 0;
  std::optional<uint64_t> value;
  // Without h or o the radix is 0 and no digit matches, so the division below is not reached.
  while (const auto digit = TakeDigit(text, radix)) {
    if (value > UINT64_MAX / radix) return false;
    value = value.value_or(0) * radix + *digit;
  }
  if (value > 0u) digits_ = std::to_string(*value);
  return value.has_value();
}

std::optional<Number> NumberText::ToReal() const {
  double value = 0;
  const std::string text = digits_ + 'e' + std::to_string(exponent_);
  const auto error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
  // Out of range can mean too large or too small: "1e400" gives none, "1e-400" leaves value at 0.
  const bool large = std::ssize(digits_) + exponent_ > 0;
  if (error == std::errc::result_out_of_range && large) return std::nullopt;
  return Number::Real(negative_ ? -value : value, Number::kDoubleDigits);
}

std::optional<Number> NumberText::ToExact() const {
  if (digits_.empty()) return Number::Exact(0);
  const long wholeDigits = std::ssize(digits_) + exponent_;
  const auto digitAt = [&](long i) {
    return i >= 0 && i < std::ssize(digits_) ? digits_[i] - '0' : 0;
  };

  Int128 units = 0;
  // The first digit is not 0, so units grows at every step and the limit ends the loop soon,
  // however large the exponent.
  for (long i = 0; i < wholeDigits; ++i) {
    units = units * 10 + digitAt(i);
    if (units > kLargestDecimal) return std::nullopt;
  }

  int scale = 0;
  // Stops at the last decimal, at scale 28 or when another digit would pass 96 bits. For "5e-2"
  // wholeDigits is -1, so digitAt gives 0 and then 5: units 5, scale 2.
  for (; scale < -exponent_ && scale < kLargestDecimalScale; ++scale) {
    const Int128 longer = units * 10 + digitAt(wholeDigits + scale);
    if (longer > kLargestDecimal) break;
    units = longer;
  }
  // The first digit left out rounds the magnitude, 5 and up going away from zero; the largest
  // decimal is not raised.
  if (digitAt(wholeDigits + scale) >= 5 && units < kLargestDecimal) ++units;
  return Number::Exact(negative_ ? -units : units, scale);
}

}  // namespace tsdb
