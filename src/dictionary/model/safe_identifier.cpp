#include "dictionary/model/safe_identifier.h"

#include "foundation/text/string_edit.h"

namespace tsdb {

KStringW MakeSafeIdentifier(std::u16string_view name) {
  static constexpr std::u16string_view kRefused = u".:{}()@&$#^!*~|%\", \t\r\n-+></\\`";

  KStringW identifier(name);
  if (name.find_first_of(kRefused) == std::u16string_view::npos) return identifier;

  identifier.Trim();
  for (std::size_t i = 0; i < kRefused.size(); ++i) {
    CKStrReplace(identifier, kRefused.substr(i, 1), u"_");
  }
  return identifier;
}

}  // namespace tsdb
