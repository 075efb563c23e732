/*
 * Turns today's day number into a range of days with both ends included. Rolling windows shift one
 * anchor day by fixed offsets, while calendar ranges look up the week, month or year that holds a
 * day. The functions keep no state and never read the clock, so the caller decides what today is.
 */
#include "foundation/dates/relative_ranges.h"

namespace tsdb {
namespace {

// Goes through CKDateTime rather than plain addition, so a shift past the ends of the day range
// stops there instead of overflowing.
CKDay Shifted(CKDay day, int days) {
  CKDateTime moment{day, 0};
  moment.AddDays(days);
  return moment.day;
}

// Offsets are inclusive, so the range holds to - from + 1 days: -6 to 0 is seven days.
CKDayRange Around(CKDay day, int from, int to) { return {Shifted(day, from), Shifted(day, to)}; }

CKDay Sunday(CKDay day) { return CKDatePartRange(day, CKDatePart::kWeek).first; }

CKDayRange MonthsOfYear(CKDay day, int firstMonth, int lastMonth) {
  return CKMonthsRange(CKDayToDate(day).year, firstMonth, lastMonth);
}

// Only 29 February needs care, since the year before a leap year lacks it: 29 February 2024 gives
// 28 February 2023.
CKDay YearAgo(CKDay day) {
  const CKDate date = CKDayToDate(day);
  const bool leapDay = date.month == 2 && date.day == 29;
  return CKDateToDay(date.year - 1, date.month, leapDay ? 28 : date.day);
}

}  // namespace

CKDayRange CKWeekToDateFromSunRange(CKDay today) { return {Sunday(today), today}; }

CKDayRange CKMonthToDateRange(CKDay today) {
  return {CKDatePartRange(today, CKDatePart::kMonth).first, today};
}

CKDayRange CKYearToDateRange(CKDay today) {
  return {CKDatePartRange(today, CKDatePart::kYear).first, today};
}

CKDayRange CKLast7DaysRange(CKDay today) { return Around(today, -6, 0); }

CKDayRange CKLast4WeeksToSunRange(CKDay today) { return Around(Sunday(today), -27, 0); }

// Counted from this week's Sunday, so the current week is left out even when today is its
// Saturday.
CKDayRange CKLastFullWeekRange(CKDay today) { return Around(Sunday(today), -7, -1); }

CKDayRange CKLastFullMonthRange(CKDay today) {
  // The day before the first of this month lies in the previous month whatever its length, and in
  // January it falls in December of the year before.
  return CKDatePartRange(Shifted(CKMonthToDateRange(today).first, -1), CKDatePart::kMonth);
}

CKDayRange CKAllDatesToTodayRange(CKDay today) { return {0, today}; }

CKDayRange CKAllDatesToYesterdayRange(CKDay today) { return {0, Shifted(today, -1)}; }

CKDayRange CKAllDatesFromTodayRange(CKDay today) { return {today, kLastDay}; }

CKDayRange CKAllDatesFromTomorrowRange(CKDay today) { return {Shifted(today, 1), kLastDay}; }

CKDayRange CKAged0To30DaysRange(CKDay today) { return Around(today, -30, 0); }

CKDayRange CKAged31To60DaysRange(CKDay today) { return Around(today, -60, -31); }

CKDayRange CKAged61To90DaysRange(CKDay today) { return Around(today, -90, -61); }

// Starts where the 61 to 90 range stops: that one reaches back to today - 90, this one ends at
// today - 91. The aged ranges therefore neither overlap nor leave a gap, and a changed bound must
// be changed in its neighbour too.
CKDayRange CKOver90DaysRange(CKDay today) { return {0, Shifted(today, -91)}; }

CKDayRange CKNext30DaysRange(CKDay today) { return Around(today, 0, 30); }

CKDayRange CKNext31To60DaysRange(CKDay today) { return Around(today, 31, 60); }

CKDayRange CKNext61To90DaysRange(CKDay today) { return Around(today, 61, 90); }

CKDayRange CKNext91To365DaysRange(CKDay today) { return Around(today, 91, 365); }

CKDayRange CKCalendar1stQtrRange(CKDay today) { return MonthsOfYear(today, 1, 3); }

CKDayRange CKCalendar2ndQtrRange(CKDay today) { return MonthsOfYear(today, 4, 6); }

CKDayRange CKCalendar3rdQtrRange(CKDay today) { return MonthsOfYear(today, 7, 9); }

CKDayRange CKCalendar4thQtrRange(CKDay today) { return MonthsOfYear(today, 10, 12); }

CKDayRange CKCalendar1stHalfRange(CKDay today) { return MonthsOfYear(today, 1, 6); }

CKDayRange CKCalendar2ndHalfRange(CKDay today) { return MonthsOfYear(today, 7, 12); }

// Moves today back first and then takes the start of that month: 15 March 2024 gives 1 to 15 March
// 2023.
CKDayRange CKLastYearMTDRange(CKDay today) { return CKMonthToDateRange(YearAgo(today)); }

CKDayRange CKLastYearYTDRange(CKDay today) { return CKYearToDateRange(YearAgo(today)); }

}  // namespace tsdb
