// Numbers as text. No result depends on the process's C locale.
#pragma once

#include <cstdint>

#include "foundation/text/kstring.h"

namespace tsdb {

// Decimal text, padded on the left to `width` with blanks or, behind any sign, with zeros.
KStringW CKStrFormatShort(std::int16_t value, bool zeroFill = false, int width = 0);
KStringW CKStrFormatWord(std::uint16_t value, bool zeroFill = false, int width = 0);
KStringW CKStrFormatLong(std::int32_t value, bool zeroFill = false, int width = 0);
KStringW CKStrFormatDWord(std::uint32_t value, bool zeroFill = false, int width = 0);
// As "%*d" prints it: a negative width pads on the right.
KStringW CKFormatIntWidth(std::int32_t value, int width);

// A number's text without its sign.
struct UnsignedText {
  KStringW text;
  bool negative = false;
};

// Both round to 15 significant digits, and divide the value by 100 first unless it is `unscaled`.
// "123.45" or "0.05"; just "0" where the first digit lies beyond the decimals.
UnsignedText CKStrFormatFixed(double value, int decimals, bool unscaled);
// "1.23e+003".
UnsignedText CKStrFormatScientific(double value, int decimals, bool unscaled);

// Rounds decimal digits to 15, leaving zeros behind them. A carry out of the first digit puts a
// '1' in front and raises the exponent.
void CKRoundDigits15(KStringW& digits, int& exponent);

// As "%.*f" (`fixed`) or "%.*g" prints the value, with the given decimal separator.
KStringW CKFormatDouble(double value, int digits, char16_t separator, bool fixed);
KStringW CKDoubleToText(double value, int digits, bool fixed);
KStringW CKDoubleToTextLocale(double value, int digits, bool fixed);

// Round the magnitude to 15 or 7 significant digits. What is too small to scale or not finite is
// answered unchanged.
double CKRoundDouble15(double value);
float CKRoundFloat7(float value);

}  // namespace tsdb
