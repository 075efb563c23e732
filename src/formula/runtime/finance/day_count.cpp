/*
 * Counts the days between two dates by a chosen convention and pairs them with the length of year
 * to divide by. The bases differ in whether months count as 30 days and whether the year is fixed;
 * only actual/actual derives its year from the dates.
 */
#include "formula/runtime/finance/day_count.h"

#include <algorithm>

namespace tsdb::finance {
namespace {

constexpr int kFebruary = 2;
constexpr int kMarch = 3;

int EuropeanDays(const CKDate& start, const CKDate& end) {
  return MonthsBetween(start, end) * 30 + std::min(end.day, 30) - std::min(start.day, 30);
}

// The end of February counts as the 30th, but only at the start.
int UsDays(const CKDate& start, const CKDate& end) {
  // Without this, 28 February 2023 to itself would give 28 - 30 = -2, as only the start is moved
  // to the 30th.
  if (start == end) return 0;
  const int startDay = IsMonthEnd(start) ? 30 : start.day;
  const int endDay = end.day == 31 && startDay == 30 ? 30 : end.day;
  return MonthsBetween(start, end) * 30 + endDay - startDay;
}

double ActualYearLength(const CKDate& start, const CKDate& end, double days) {
  const int years = end.year - start.year;
  if (years == 0) return CKDaysInYear(start.year);
  // Makes a span between equal calendar days exactly one year, leap day or not.
  if (years == 1 && end.month == start.month && end.day == start.day) return days;

  const int anniversary =
      IsMonthEnd(start) ? LastDayOfMonth({end.year, start.month, 1}) : start.day;
  if (years != 1 || end.month > start.month ||
      (end.month == start.month && end.day >= anniversary)) {
    // Averages all the calendar years touched: 2023 to 2025 gives (365 + 366 + 365) / 3.
    return (CKDateToDay(end.year + 1, 1, 1) - CKDateToDay(start.year, 1, 1)) / (years + 1.0);
  }

  // Less than a year, across one year's end: what matters is which February it may pass.
  if (end.month > kFebruary || (end.month == kFebruary && IsMonthEnd(end))) {
    return CKDaysInYear(end.year);
  }
  const bool startsAfterFirstOfMarch =
      start.month > kMarch || (start.month == kMarch && start.day > 1);
  // With an end in January 2025, a start on 1 March 2024 still gives 366 and one on 2 March gives
  // 365.
  return startsAfterFirstOfMarch ? 365 : CKDaysInYear(start.year);
}

}  // namespace

// CKDaysInMonth counts months from 0, while CKDate counts them from 1.
int LastDayOfMonth(const CKDate& date) { return CKDaysInMonth(date.year, date.month - 1); }

DayCount CountDays(CKDay start, CKDay end, DayCountBasis basis) {
  const CKDate from = CKDayToDate(start);
  const CKDate to = CKDayToDate(end);
  const double actual = static_cast<double>(end) - start;
  switch (basis) {
    case DayCountBasis::kUs30By360: return {static_cast<double>(UsDays(from, to)), 360};
    case DayCountBasis::kEuropean30By360: return {static_cast<double>(EuropeanDays(from, to)), 360};
    case DayCountBasis::kActualByActual: return {actual, ActualYearLength(from, to, actual)};
    case DayCountBasis::kActualBy360: return {actual, 360};
    case DayCountBasis::kActualBy365: break;
  }
  return {actual, 365};
}

}  // namespace tsdb::finance
