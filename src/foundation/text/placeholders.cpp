/*
 * Fills placeholders with one search per argument, editing the text in place. Text inserted for a
 * higher number is searched again for the lower ones.
 */
#include "foundation/text/placeholders.h"

#include "foundation/text/number_format.h"

namespace tsdb {

void CKStrReplacePlaceholders(KStringW& text, std::span<const KStringW> arguments) {
  for (auto number = static_cast<std::uint32_t>(arguments.size()); number > 0; --number) {
    const KStringW placeholder = u'%' + CKStrFormatDWord(number);
    const std::size_t index = text.view().find(placeholder);
    if (index == std::u16string_view::npos) continue;
    text = text.Left(index) + arguments[number - 1] + text.Mid(index + placeholder.size());
  }
}

}  // namespace tsdb
