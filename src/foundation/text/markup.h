// Text for XML and HTML.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

KStringW CKEscapeXmlText(std::u16string_view text);

// "#rrggbb" for a colour given as 0x00BBGGRR.
KStringW CKColourToHtml(std::uint32_t colour);

constexpr bool CKStartsWithWebScheme(std::u16string_view text) {
  return text.starts_with(u"http://");
}

}  // namespace tsdb
