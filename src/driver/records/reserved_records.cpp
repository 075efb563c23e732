#include "driver/records/reserved_records.h"

#include "foundation/text/terminated_text.h"
#include "foundation/text/wildcard.h"

namespace tsdb {
namespace {

bool MatchesPattern(const char16_t* name, const char16_t* pattern) {
  return !CKIsNonEmpty(pattern) ||
         CKLikeMatch(name, pattern, /*caseSensitive=*/false, u'_', u'%', u'\\');
}

}  // namespace

bool Matches(const DbNameFilter* filter, int kind, const char16_t* firstName,
             const char16_t* secondName) {
  if (!firstName) return false;
  if (!filter) return true;
  if (kind < 1 || kind > kDbObjectKindCount || !filter->includeKind[kind - 1]) return false;
  return MatchesPattern(firstName, filter->firstNamePattern) &&
         (!secondName || MatchesPattern(secondName, filter->secondNamePattern));
}

void SetNumber(DbNumberOrText& value, std::int32_t number) noexcept {
  FreeContents(value);
  value.kind = kDbHoldsNumber;
  value.number = number;
}

void SetText(DbNumberOrText& value, const char16_t* text) {
  SetText(value.text, text);
  value.kind = kDbHoldsText;
  value.number = 0;
}

}  // namespace tsdb
