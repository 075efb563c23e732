/*
 * Adds a number to the first of a run of consecutive locale constants, after a range check that
 * keeps the sum from naming some other constant.
 */
#include "formula/runtime/formatting/calendar_names.h"

#include "foundation/dates/calendar.h"

namespace tsdb {

std::optional<KStringW> FLMonthName(int month, bool abbreviated, LCID locale) {
  if (month < 1 || month > kMonthsPerYear) return std::nullopt;
  const LCTYPE january = abbreviated ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1;
  return CKGetLocaleInfo(january + month - 1, locale);
}

std::optional<KStringW> FLWeekdayName(int dayOfWeek, bool abbreviated, LCID locale) {
  if (dayOfWeek < 1 || dayOfWeek > kDaysPerWeek) return std::nullopt;
  const LCTYPE monday = abbreviated ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1;
  // The system's day names start at Monday: 2 for Monday becomes 0, and 1 for Sunday becomes 6.
  const int daysSinceMonday = (dayOfWeek == 1 ? kDaysPerWeek : dayOfWeek - 1) - 1;
  return CKGetLocaleInfo(monday + daysSinceMonday, locale);
}

}  // namespace tsdb
