#include "foundation/text/compare.h"

#include <algorithm>

#include "foundation/system/version.h"
#include "foundation/text/characters.h"
#include "platform/text/characters.h"

namespace tsdb {
namespace {

static_assert(kCompareIgnoreCase == NORM_IGNORECASE);

Collation Collate(std::u16string_view a, std::u16string_view b, bool caseSensitive) {
  return CKCompareStrings(caseSensitive ? kCompareWithCase : kCompareIgnoreCase, a, b);
}

bool StandsAlone(std::u16string_view text, std::size_t index, std::size_t length) {
  return (index == 0 || !CKIsAlpha(text[index - 1])) && !CKIsAlpha(CKCharAt(text, index + length));
}

}  // namespace

Collation CKCompareStrings(std::uint32_t flags, std::u16string_view a, std::u16string_view b) {
  if ((a.empty() || b.empty()) && CKIsWindows9x()) {
    return !a.empty() ? Collation::kGreater : b.empty() ? Collation::kEqual : Collation::kLess;
  }
  // An empty view may have no data, which the system would refuse.
  return static_cast<Collation>(CompareStringW(
      LOCALE_USER_DEFAULT, flags, a.empty() ? u"" : a.data(), static_cast<int>(a.size()),
      b.empty() ? u"" : b.data(), static_cast<int>(b.size())));
}

int CKCompare(std::u16string_view a, std::u16string_view b, bool caseSensitive) {
  const Collation order = Collate(a, b, caseSensitive);
  return order == Collation::kEqual ? 0 : order == Collation::kGreater ? 1 : -1;
}

int CKCompare(std::u16string_view a, std::u16string_view b) { return CKCompare(a, b, true); }
int CKCompareNoCase(std::u16string_view a, std::u16string_view b) { return CKCompare(a, b, false); }

int CKCompareN(std::u16string_view a, std::u16string_view b, std::size_t count) {
  return CKCompare(a.substr(0, count), b);
}

int CKCompareA(const char* a, const char* b) {
  return std::clamp(lstrcmpA(a ? a : "", b ? b : ""), -1, 1);
}

bool CKStartsWith(std::u16string_view text, std::u16string_view prefix, bool caseSensitive) {
  return text.size() >= prefix.size() &&
         Collate(text.substr(0, prefix.size()), prefix, caseSensitive) == Collation::kEqual;
}

bool CKEndsWith(std::u16string_view text, std::u16string_view suffix, bool caseSensitive) {
  return text.size() >= suffix.size() &&
         CKStartsWith(text.substr(text.size() - suffix.size()), suffix, caseSensitive);
}

std::optional<std::size_t> CKFindText(std::u16string_view text, std::u16string_view pattern,
                                      bool caseSensitive, bool wholeWord) {
  for (std::size_t index = 0; index + pattern.size() <= text.size();) {
    const std::u16string_view rest = text.substr(index);
    if (CKStartsWith(rest, pattern, caseSensitive) &&
        (!wholeWord || StandsAlone(text, index, pattern.size()))) {
      return index;
    }
    if (rest.empty()) break;
    index += CKCharLength(rest);
  }
  return std::nullopt;
}

}  // namespace tsdb
