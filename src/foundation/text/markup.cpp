/*
 * Replaces the five characters that XML reserves by entities, and writes packed colours in HTML
 * notation.
 */
#include "foundation/text/markup.h"

#include "foundation/text/hexadecimal.h"

namespace tsdb {

KStringW CKEscapeXmlText(std::u16string_view text) {
  KStringW escaped;
  for (const char16_t character : text) {
    switch (character) {
      case u'"': escaped += u"&quot;"; break;
      case u'&': escaped += u"&amp;"; break;
      case u'\'': escaped += u"&apos;"; break;
      case u'<': escaped += u"&lt;"; break;
      case u'>': escaped += u"&gt;"; break;
      default: escaped += character;
    }
  }
  return escaped;
}

KStringW CKColourToHtml(std::uint32_t colour) {
  KStringW text = u"#";
  // The lowest byte is written first, so 0x00102030 gives "#302010"; width 2 keeps leading zeros.
  for (const int shift : {0, 8, 16}) text += CKFormatHex(colour >> shift & 0xFF, 2);
  return text;
}

}  // namespace tsdb
