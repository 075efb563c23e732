// How the markets count the days between two dates, and the days of a year.
#pragma once

#include "foundation/dates/calendar.h"

namespace tsdb::finance {

enum class DayCountBasis {
  kUs30By360 = 0,
  kActualByActual = 1,
  kActualBy360 = 2,
  kActualBy365 = 3,
  kEuropean30By360 = 4,
};

struct DayCount {
  double days;
  double yearLength;

  double Years() const { return days / yearLength; }
};

DayCount CountDays(CKDay start, CKDay end, DayCountBasis basis);

int LastDayOfMonth(const CKDate& date);
inline bool IsMonthEnd(const CKDate& date) { return date.day >= LastDayOfMonth(date); }

// From the month of `start` to that of `end`, whatever their days.
inline int MonthsBetween(const CKDate& start, const CKDate& end) {
  return (end.year - start.year) * kMonthsPerYear + end.month - start.month;
}

}  // namespace tsdb::finance
