/*
 * Builds base-16 text by inserting each digit at the front, so zero still gives one digit.
 */
#include "foundation/text/hexadecimal.h"

namespace tsdb {

KStringW CKFormatHex(std::uint32_t value, std::size_t width) {
  constexpr std::u16string_view kDigits = u"0123456789abcdef";
  KStringW text;
  do {
    text.Insert(0, kDigits.substr(value % 16, 1));
    value /= 16;
  } while (value != 0 || text.size() < width);
  return text;
}

}  // namespace tsdb
