// Numbers from text.
#pragma once

#include <cstdint>
#include <string_view>

namespace tsdb {

struct ParsedNumber {
  double value = 0;    // what was read before the end or the first error
  bool valid = false;  // there was a digit, and no error
};

// The grammar is: blanks, an optional '-', then digits with at most one separator among them.
ParsedNumber CKParseNumber(std::u16string_view text, char16_t separator);
// With '.' and with the user's decimal separator.
ParsedNumber CKTextToDouble(std::u16string_view text);
ParsedNumber CKTextToDoubleLocale(std::u16string_view text);

// White space, an optional sign and the digits that follow; 0 without any. Saturates.
std::int32_t CKTextToInt(std::u16string_view text);

// The first character of the user's decimal separator; '.' when the locale has none.
char16_t CKUserDecimalSeparator();

}  // namespace tsdb
