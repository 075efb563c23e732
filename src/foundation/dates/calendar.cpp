#include "foundation/dates/calendar.h"

#include <array>

namespace tsdb {
namespace {

constexpr int kFirstYear = -4713;
constexpr int kLastYear = 32767;
constexpr int kReformYear = 1582;
constexpr int kFirstGregorianDate = 15821015;  // as yyyymmdd
constexpr CKDay kFirstGregorianDay = 2299160;
constexpr std::int64_t kJulianDayOfYearOne = 1721424;
constexpr int kFebruary = 2;

constexpr std::array<int, kMonthsPerYear> kMonthLengths = {31, 28, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};

// Both conversions count years from March, so that the leap day comes last.
constexpr double kJulianYear = 365.25;
constexpr double kGregorianCentury = 36524.25;
constexpr double kMeanMonth = 30.6001;

constexpr std::int64_t Truncate(double value) { return static_cast<std::int64_t>(value); }

int MonthLength(int month, bool leapYear) {
  return kMonthLengths[month - 1] + (month == kFebruary && leapYear ? 1 : 0);
}

bool IsValidDate(int year, int month, int day) {
  if (year < kFirstYear || year > kLastYear || month < 1 || month > kMonthsPerYear) return false;
  const bool leapYear = year < kReformYear ? year % 4 == 0 : CKIsLeapYear(year);
  return day >= 1 && day <= MonthLength(month, leapYear);
}

CKWeekPosition PositionInPeriod(CKDay day, int length) {
  const std::int64_t sinceSunday = std::int64_t{day} + 2;
  const std::int64_t place = (sinceSunday % length + length) % length;
  return {static_cast<std::int32_t>((sinceSunday - place) / length), static_cast<int>(place) + 1};
}

}  // namespace

CKDay CKDateToDay(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) return kInvalidDay;

  const bool beforeMarch = month <= kFebruary;
  const int marchMonth = beforeMarch ? month + kMonthsPerYear : month;
  const int marchYear = year + (year < 0 ? 1 : 0) - (beforeMarch ? 1 : 0);

  int droppedLeapDays = 0;
  if (marchYear * 10000 + marchMonth * 100 + day >= kFirstGregorianDate) {
    const int century = marchYear / 100;
    droppedLeapDays = century - century / 4 - 2;
  }
  return static_cast<CKDay>(Truncate(marchYear * kJulianYear) +
                            Truncate((marchMonth + 1) * kMeanMonth) + day - droppedLeapDays +
                            1720994);
}

CKDate CKDayToDate(CKDay day) {
  std::int64_t julianDay = std::int64_t{day} + 1;
  if (day >= kFirstGregorianDay) {
    const std::int64_t centuries =
        Truncate((static_cast<double>(julianDay) - 1867216.25) / kGregorianCentury);
    julianDay += 1 + centuries - centuries / 4;
  }

  // The smaller shift leaves out the year 0.
  const auto days =
      static_cast<double>(julianDay + (julianDay < kJulianDayOfYearOne ? 1158 : 1524));
  const auto years = static_cast<int>((days - 122.1) / kJulianYear);
  const auto dayInYear = static_cast<int>(Truncate(days) - Truncate(years * kJulianYear));
  const auto months = static_cast<int>(dayInYear / kMeanMonth);

  const int month = months <= 13 ? months - 1 : months - 13;
  return {month > kFebruary ? years - 4716 : years - 4715, month,
          dayInYear - static_cast<int>(months * kMeanMonth)};
}

int CKDaysInMonth(int year, int monthIndex) {
  if (monthIndex < 0 || monthIndex >= kMonthsPerYear) return 0;
  return MonthLength(monthIndex + 1, CKIsLeapYear(year));
}

CKWeekPosition CKWeekAndDayOfWeek(CKDay day) { return PositionInPeriod(day, kDaysPerWeek); }

CKWeekPosition CKTwoWeekAndDay(CKDay day) { return PositionInPeriod(day, 2 * kDaysPerWeek); }

}  // namespace tsdb
