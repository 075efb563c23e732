/*
 * Reads numbers by shrinking a view: the helpers take what they recognise off its front, so
 * whatever remains afterwards is the unread rest. The floating-point readers share one parser and
 * differ in the separator they pass, while the integer reader applies its own rules for white
 * space and sign.
 */
#include "foundation/text/number_parse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "foundation/text/characters.h"
#include "foundation/text/string_edit.h"
#include "platform/text/locale.h"

namespace tsdb {
namespace {

bool TakeIf(std::u16string_view& text, char16_t character) {
  const bool present = text.starts_with(character);
  if (present) text.remove_prefix(1);
  return present;
}

std::u16string_view TakeDigits(std::u16string_view& text) {
  const std::u16string_view digits = text.substr(0, text.find_first_not_of(u"0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

}  // namespace

ParsedNumber CKParseNumber(std::u16string_view text, char16_t separator) {
  text.remove_prefix(CKCountLeadingBlanks(text));
  const bool negative = TakeIf(text, u'-');
  const std::u16string_view whole = TakeDigits(text);
  const std::u16string_view fraction = TakeIf(text, separator) ? TakeDigits(text) : u"";

  // Both digit runs build one number, divided once at the end: "12.34" becomes 1234 / 100.
  double value = 0;
  double divisor = 1;
  for (const char16_t digit : whole) value = value * 10 + (digit - u'0');
  for (const char16_t digit : fraction) {
    const double longer = value * 10 + (digit - u'0');
    // Further decimals are dropped before either number overflows, since infinity over infinity
    // would be no number.
    if (std::isinf(longer) || std::isinf(divisor * 10)) break;
    value = longer;
    divisor *= 10;
  }
  value /= divisor;
  // "5." and ".5" are valid, a lone "-" or separator is not.
  return {negative ? -value : value, text.empty() && !(whole.empty() && fraction.empty())};
}

ParsedNumber CKTextToDouble(std::u16string_view text) { return CKParseNumber(text, u'.'); }

ParsedNumber CKTextToDoubleLocale(std::u16string_view text) {
  return CKParseNumber(text, CKUserDecimalSeparator());
}

std::int32_t CKTextToInt(std::u16string_view text) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
  while (!text.empty() && CKIsSpace(text[0])) text.remove_prefix(1);
  // A '+' rules out a '-' behind it, so "+-5" gives 0.
  const bool negative = !TakeIf(text, u'+') && TakeIf(text, u'-');
  // The negative range reaches one further. Clamping at each digit also keeps the 64-bit product
  // from overflowing.
  const std::int64_t limit = negative ? kLargest + 1 : kLargest;
  std::int64_t value = 0;
  for (const char16_t digit : TakeDigits(text))
    value = std::min(value * 10 + (digit - u'0'), limit);
  return static_cast<std::int32_t>(negative ? -value : value);
}

char16_t CKUserDecimalSeparator() {
  std::array<char16_t, 8> separator{};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(), separator.size());
  return separator[0] != 0 ? separator[0] : u'.';
}

}  // namespace tsdb
