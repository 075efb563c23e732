/*
 * Translates group condition names to codes and back. One table serves the field types as slices,
 * some of them overlapping, and a code is a position within the slice, so reordering the table
 * would change codes. Both directions get their slice from ConditionsOf, which keeps them
 * consistent.
 */
#include "formula/core/groups.h"

#include <span>

#include "foundation/text/compare.h"

namespace tsdb {
namespace {

// These counts mark where the slices begin and end, and must follow the table when names are
// added.
constexpr std::size_t kBooleanConditionCount = 7;
constexpr std::size_t kDateConditionCount = 8;

// clang-format off
constexpr std::u16string_view FLGroupConditionNames[] = {
    // Booleans.
    u"any change", u"change to Yes", u"change to No", u"every Yes", u"every No", u"next is Yes",
    u"next is No",
    // Dates.
    u"daily", u"weekly", u"biweekly", u"semimonthly", u"monthly", u"quarterly", u"semiannually",
    u"annually",
    // Times. Date-times have those of dates, then these.
    u"by second", u"by minute", u"by hour", u"by AMPM",
};
// clang-format on

// A condition's code is its index.
std::span<const std::u16string_view> ConditionsOf(DbValueType type) {
  const std::span<const std::u16string_view> all = FLGroupConditionNames;
  switch (type) {
    case kDbBoolean: return all.first(kBooleanConditionCount);
    case kDbDate: return all.subspan(kBooleanConditionCount, kDateConditionCount);
    case kDbTime: return all.subspan(kBooleanConditionCount + kDateConditionCount);
    // Runs from the dates to the end of the table, so "by hour" is 10 here but 2 for kDbTime.
    case kDbDateTime: return all.subspan(kBooleanConditionCount);
    default: return {};
  }
}

}  // namespace

std::optional<FLGroupCondition> FLLookUpGroupCondition(std::u16string_view name, DbValueType type) {
  if (name.empty()) return 0;
  FLGroupCondition condition = 0;
  for (const std::u16string_view candidate : ConditionsOf(type)) {
    if (CKEqualNoCase(name, candidate)) return condition;
    ++condition;
  }
  return std::nullopt;
}

KStringW FLGroupConditionName(DbValueType type, FLGroupCondition condition) {
  const auto names = ConditionsOf(type);
  // A type without conditions has an empty slice, so every code ends here.
  if (condition < 0 || condition >= std::ssize(names)) return {};
  if (type == kDbBoolean && condition == 0) return {};
  return names[condition];
}

}  // namespace tsdb
