/*
 * Numbers weekdays and weeks by counting from the day on which a year's first week starts, and
 * translates the locale's own numbering of these rules.
 */
#include "formula/runtime/dates/weeks.h"

#include <cstdint>

#include "foundation/system/locale.h"

namespace tsdb {
namespace {

// How many of its days a week must have in a year to be the first.
constexpr int LeastDaysInYear(FLFirstWeek firstWeek) {
  if (firstWeek == FLFirstWeek::kJanuary1) return 1;
  return firstWeek == FLFirstWeek::kFourDays ? 4 : kDaysPerWeek;
}

// May fall in the old year. With weeks from Monday and the four-day rule, 1 January 2021, a
// Friday, has 4 days before it and leaves 3, so week 1 starts on 4 January.
std::int64_t StartOfFirstWeek(int year, FLWeekRules rules) {
  const CKDay newYear = CKDateToDay(year, 1, 1);
  const int daysBefore = FLDayOfWeek(newYear, rules.firstDay) - 1;
  const bool counts = kDaysPerWeek - daysBefore >= LeastDaysInYear(rules.firstWeek);
  return newYear - daysBefore + (counts ? 0 : kDaysPerWeek);
}

// Any first character but a digit gives a number outside 0 to 9, so callers must check the range.
std::optional<int> LocaleDigit(LCTYPE item) {
  const std::optional<KStringW> text = CKGetLocaleInfo(item);
  if (!text || text->empty()) return std::nullopt;
  return text->view().front() - u'0';
}

}  // namespace

int FLDayOfWeek(CKDay day, int firstDay) {
  return (CKDayOfWeek(day) - firstDay + kDaysPerWeek) % kDaysPerWeek + 1;
}

int FLWeekOfYear(CKDay day, FLWeekRules rules) {
  const int year = CKDayToDate(day).year;
  std::int64_t start = StartOfFirstWeek(year, rules);
  if (day < start) start = StartOfFirstWeek(year - 1, rules);
  return static_cast<int>((day - start) / kDaysPerWeek + 1);
}

std::optional<int> FLLocaleFirstDayOfWeek() {
  // The locale counts from 0 for Monday.
  const std::optional<int> day = LocaleDigit(LOCALE_IFIRSTDAYOFWEEK);
  if (!day || *day < 0 || *day >= kDaysPerWeek) return std::nullopt;
  // Monday, 0 in the locale, becomes 2, and Sunday, 6, becomes 1.
  return (*day + 1) % kDaysPerWeek + 1;
}

std::optional<FLFirstWeek> FLLocaleFirstWeekOfYear() {
  const std::optional<int> week = LocaleDigit(LOCALE_IFIRSTWEEKOFYEAR);
  if (!week) return std::nullopt;
  if (*week == 1) return FLFirstWeek::kFullWeek;
  return *week == 2 ? FLFirstWeek::kFourDays : FLFirstWeek::kJanuary1;
}

}  // namespace tsdb
