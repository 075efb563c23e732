#include "foundation/system/locale.h"

#include "platform/system/atoms.h"

namespace tsdb {
namespace {

constexpr struct {
  LANGID language;
  const char16_t* atom;
} kLanguageMarks[] = {
    {7, u"TSXLCID7"},    // German
    {9, u"TSXLCID9"},    // English
    {10, u"TSXLCID10"},  // Spanish
    {12, u"TSXLCID12"},  // French
    {16, u"TSXLCID16"},  // Italian
    {17, u"TSXLCID17"},  // Japanese
    {22, u"TSXLCID22"},  // Portuguese
};

}  // namespace

std::optional<KStringW> CKGetLocaleInfo(LCTYPE item, LCID locale) {
  const int capacity = GetLocaleInfoW(locale, item, nullptr, 0);
  if (capacity <= 0) return std::nullopt;

  KStringW text;
  if (GetLocaleInfoW(locale, item, text.GetBuffer(capacity), capacity) != capacity) {
    return std::nullopt;
  }
  text.ReleaseBuffer(capacity - 1);
  return text;
}

LANGID CKFindUiLanguageMark() {
  for (const auto& mark : kLanguageMarks) {
    if (GlobalFindAtomW(mark.atom) != 0) return mark.language;
  }
  return 0;
}

void CKAddUiLanguageMark(LANGID language) {
  for (const auto& mark : kLanguageMarks) {
    if (mark.language == language) GlobalAddAtomW(mark.atom);
  }
}

void CKDeleteUiLanguageMark(LANGID language) {
  for (const auto& mark : kLanguageMarks) {
    if (mark.language != language) continue;
    if (const ATOM atom = GlobalFindAtomW(mark.atom)) GlobalDeleteAtom(atom);
  }
}

}  // namespace tsdb
