/*
 * Turns integers into padded text and doubles into fixed, scientific or general text. The fixed
 * and scientific forms fetch decimal digits, let RoundedDigits reduce them to 15 significant ones
 * and write them around a point, and return the sign beside the text. CKFormatDouble instead takes
 * finished text and puts the wanted separator in place of the point. The last two functions round
 * the value itself.
 */
#include "foundation/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "foundation/text/ansi.h"
#include "foundation/text/number_parse.h"
#include "foundation/text/string_edit.h"
#include "platform/text/digits.h"

namespace tsdb {
namespace {

constexpr std::size_t kSignificantDigits = 15;
constexpr double kScale = 100;

// A count of zero or less adds nothing, so callers pass differences unchecked.
void AppendRepeated(KStringW& text, char16_t unit, std::int64_t count) {
  for (; count > 0; --count) text += unit;
}

// The sign counts towards the width: -42 in width 5 has a padding of 2 and gives "  -42", or
// "-0042" with zero fill. In 64 bits the lowest 32-bit value still has an absolute value.
KStringW FormatInteger(std::int64_t value, bool zeroFill, std::int64_t width) {
  const std::string digits = std::to_string(std::abs(value));
  const std::int64_t padding = width - std::ssize(digits) - (value < 0 ? 1 : 0);
  KStringW text;
  if (!zeroFill) AppendRepeated(text, u' ', padding);
  if (value < 0) text += u'-';
  if (zeroFill) AppendRepeated(text, u'0', padding);
  for (const char digit : digits) text += static_cast<char16_t>(digit);
  return text;
}

// The value 0.DIGITS x 10^exponent, rounded to 15 significant digits.
class RoundedDigits {
 public:
  explicit RoundedDigits(const DecimalDigits& exact)
      : digits_(CKAnsiToNewWide(exact.digits())), exponent_(exact.exponent) {
    CKRoundDigits15(digits_, exponent_);
  }

  int exponent() const { return exponent_; }

  // The digits before place `point`, then the point and `decimals` more. Zeros extend both ends.
  KStringW Write(int point, int decimals) const {
    KStringW text;
    // Starts one place before the point at the latest, so a digit always precedes it: digits "5"
    // with point -1 and 2 decimals give "0.05". Without decimals the loop ends before the point.
    for (int place = std::min(0, point - 1); place < point + decimals; ++place) {
      if (place == point) text += u'.';
      const bool known = place >= 0 && place < static_cast<int>(digits_.size());
      text += known ? digits_[static_cast<std::size_t>(place)] : u'0';
    }
    return text;
  }

 private:
  KStringW digits_;
  int exponent_;
};

double RoundToSignificant(double value, int digits) {
  if (value == 0 || !std::isfinite(value)) return value;
  const double magnitude = std::abs(value);
  // Moves the wanted digits before the point: 1234.5678 to 7 digits is scaled by 10^3, rounded to
  // 1234568 and divided back to 1234.568.
  const double scale = std::pow(10.0, digits - (std::floor(std::log10(magnitude)) + 1));
  const double rounded = std::floor(magnitude * scale + 0.5) / scale;
  // For a tiny value the scale overflows and the quotient is not finite; the value is then
  // returned unchanged.
  return std::isfinite(rounded) ? std::copysign(rounded, value) : value;
}

}  // namespace

KStringW CKStrFormatShort(std::int16_t value, bool zeroFill, int width) {
  return FormatInteger(value, zeroFill, width);
}

KStringW CKStrFormatWord(std::uint16_t value, bool zeroFill, int width) {
  return FormatInteger(value, zeroFill, width);
}

KStringW CKStrFormatLong(std::int32_t value, bool zeroFill, int width) {
  return FormatInteger(value, zeroFill, width);
}

KStringW CKStrFormatDWord(std::uint32_t value, bool zeroFill, int width) {
  return FormatInteger(value, zeroFill, width);
}

// A negative width pads on the right: 7 in width -3 is followed by two blanks.
KStringW CKFormatIntWidth(std::int32_t value, int width) {
  KStringW text = FormatInteger(value, /*zeroFill=*/false, width);
  AppendRepeated(text, u' ', -std::int64_t{width} - static_cast<std::int64_t>(text.size()));
  return text;
}

void CKRoundDigits15(KStringW& digits, int& exponent) {
  if (digits.size() <= kSignificantDigits) return;
  // The extra unit leaves room for a leading 1, should the carry run out of the front.
  char16_t* first = digits.GetBuffer(digits.size() + 1);
  char16_t* digit = first + kSignificantDigits;
  bool carry = *digit >= u'5';
  // Dropped digits become zeros, so the length and the places stay.
  std::fill(digit, first + digits.size(), u'0');
  // Each 9 turns to 0 and passes the carry on; sixteen nines end as 1 and sixteen zeros, with the
  // exponent one higher.
  while (carry && digit != first) {
    carry = *--digit == u'9';
    *digit = carry ? u'0' : static_cast<char16_t>(*digit + 1);
  }
  if (carry) {
    digits.Insert(0, u'1');
    ++exponent;
  }
}

UnsignedText CKStrFormatFixed(double value, int decimals, bool unscaled) {
  decimals = std::clamp(decimals, 0, kMaxDigitsRequested);
  const DecimalDigits exact = FixedDigits(unscaled ? value : value / kScale, decimals);
  if (!std::isfinite(value)) return {CKAnsiToNewWide(exact.digits()), exact.negative};
  const RoundedDigits digits(exact);
  // The first digit would lie beyond the last decimal, as with exponent -2 and 2 decimals, so the
  // text is a bare 0.
  if (decimals + digits.exponent() < 1) return {u"0", exact.negative};
  return {digits.Write(digits.exponent(), decimals), exact.negative};
}

UnsignedText CKStrFormatScientific(double value, int decimals, bool unscaled) {
  constexpr int kExponentWidth = 3;
  decimals = std::clamp(decimals, 0, kMaxDigitsRequested);
  const DecimalDigits exact = ScientificDigits(unscaled ? value : value / kScale, decimals + 1);
  if (!std::isfinite(value)) return {CKAnsiToNewWide(exact.digits()), exact.negative};
  const RoundedDigits digits(exact);
  KStringW text = digits.Write(1, decimals);
  // With one digit before the point, the printed exponent is one less: 0.15 x 10^3 becomes
  // "1.5e+002".
  text += digits.exponent() > 0 ? u"e+" : u"e-";
  text += FormatInteger(std::abs(digits.exponent() - 1), /*zeroFill=*/true, kExponentWidth);
  return {text, exact.negative};
}

KStringW CKFormatDouble(double value, int digits, char16_t separator, bool fixed) {
  KStringW text =
      CKAnsiToNewWide(fixed ? FormatFixed(value, digits) : FormatGeneral(value, digits));
  CKStrSetAt(text, CKStrFindChar(text, u'.'), separator);
  return text;
}

KStringW CKDoubleToText(double value, int digits, bool fixed) {
  return CKFormatDouble(value, digits, u'.', fixed);
}

KStringW CKDoubleToTextLocale(double value, int digits, bool fixed) {
  return CKFormatDouble(value, digits, CKUserDecimalSeparator(), fixed);
}

double CKRoundDouble15(double value) { return RoundToSignificant(value, 15); }

float CKRoundFloat7(float value) { return static_cast<float>(RoundToSignificant(value, 7)); }

}  // namespace tsdb
