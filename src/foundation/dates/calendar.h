// Dates as day numbers: Julian calendar before 15 October 1582, Gregorian from then on.
#pragma once

#include <cstdint>

namespace tsdb {

// The Julian day number minus one: day 0 is 1 January -4713, and 1 January 2000 is 2451544.
using CKDay = std::int32_t;

inline constexpr CKDay kInvalidDay = -1;
inline constexpr CKDay kOleEpochDay = 2415018;  // 30 December 1899, OLE date 0
inline constexpr CKDay kLastDay = 5373483;      // 31 December 9999

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMonthsPerYear = 12;

// The year before 1 is -1.
struct CKDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31

  bool operator==(const CKDate&) const = default;
};

// kInvalidDay for a date that its calendar does not have, or a year outside -4713 to 32767. The ten
// days that October 1582 skipped are accepted, as Julian dates.
CKDay CKDateToDay(int year, int month, int day);
inline CKDay CKDateToDay(const CKDate& date) {
  return CKDateToDay(date.year, date.month, date.day);
}

// The inverse of CKDateToDay from day 0 on; earlier days give a meaningless date.
CKDate CKDayToDate(CKDay day);

// These three apply the Gregorian rule to every year, also before 1582.
constexpr bool CKIsLeapYear(int year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}
constexpr int CKDaysInYear(int year) { return CKIsLeapYear(year) ? 366 : 365; }
// `monthIndex` counts from 0 for January; outside 0 to 11 the answer is 0.
int CKDaysInMonth(int year, int monthIndex);

// A run of one or two weeks that starts on a Sunday, and a day's place in it.
struct CKWeekPosition {
  std::int32_t number = 0;
  int day = 0;  // 1 is the first Sunday

  bool operator==(const CKWeekPosition&) const = default;
};

CKWeekPosition CKWeekAndDayOfWeek(CKDay day);
CKWeekPosition CKTwoWeekAndDay(CKDay day);

// 1 for Sunday to 7 for Saturday.
inline int CKDayOfWeek(CKDay day) { return CKWeekAndDayOfWeek(day).day; }
inline std::int32_t CKWeekNumber(CKDay day) { return CKWeekAndDayOfWeek(day).number; }

}  // namespace tsdb
