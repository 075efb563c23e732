// Locale texts, and the language that the host has chosen for its user interface.
#pragma once

#include <optional>

#include "foundation/text/kstring.h"
#include "platform/text/locale.h"

namespace tsdb {

constexpr LCID CKUserDefaultLocale() { return LOCALE_USER_DEFAULT; }

// None when the locale has no such item.
std::optional<KStringW> CKGetLocaleInfo(LCTYPE item, LCID locale = CKUserDefaultLocale());

// "ENU", "DEU" ...
inline std::optional<KStringW> CKGetLocaleLanguageAbbreviation(LCID locale) {
  return CKGetLocaleInfo(LOCALE_SABBREVLANGNAME, locale);
}

// The host marks its language with a global atom. The lowest marked primary language id, or 0.
LANGID CKFindUiLanguageMark();

// Languages that the product is not translated into have no mark.
void CKAddUiLanguageMark(LANGID language);
void CKDeleteUiLanguageMark(LANGID language);

}  // namespace tsdb
