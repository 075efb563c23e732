/*
 * Checks the day numbers of the calendar, the arithmetic on a day with seconds, and the ranges
 * that are derived from a day. Most expectations are written as yyyymmdd and go through Day and
 * Days, so these tests rely on CKDateToDay, which the Calendar tests check against fixed numbers.
 * Several tests go to the ends of the 32-bit days, where a plain sum would overflow.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/dates/calendar_list.h"
#include "foundation/dates/relative_ranges.h"
#include "platform/classlib/exceptions.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

// Splits a number such as 20240229 into 2024, 2 and 29. Zero stays day 0, which the range table
// uses for a range without a beginning.
CKDay Day(int yyyymmdd) {
  return yyyymmdd == 0 ? 0 : CKDateToDay(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

CKDayRange Days(int first, int last) { return {Day(first), Day(last)}; }

TEST(Calendar, NumbersTheDaysAcrossTheReform) {
  EXPECT_EQ(CKDateToDay(-4713, 1, 1), 0);
  EXPECT_EQ(CKDateToDay(1582, 10, 4), 2299159);
  EXPECT_EQ(CKDateToDay(1582, 10, 15), 2299160);
  // The reform skipped this date, yet it gets a number, counted on from the 4th: 2299159 + 6.
  EXPECT_EQ(CKDateToDay(1582, 10, 10), 2299165);
  EXPECT_EQ(CKDateToDay(2000, 1, 1), 2451544);
  EXPECT_EQ(CKDateToDay(9999, 12, 31), 5373483);
  // 1 January 2000 was a Saturday, so the week ends with 7.
  EXPECT_EQ(CKDayOfWeek(2451544), 7);
}

TEST(Calendar, EveryDaySurvivesTheRoundTrip) {
  CKDay day = 0;
  while (day <= 5373483 && CKDateToDay(CKDayToDate(day)) == day) ++day;
  // The loop stops at the first day that does not come back, so a failure shows that day.
  EXPECT_EQ(day, 5373484);
}

TEST(Calendar, RefusesDatesThatItsCalendarLacks) {
  for (const CKDate date : {CKDate{-4714, 12, 31},
                            {-101, 2, 29},
                            {1900, 2, 29},
                            {2000, 0, 1},
                            {2000, 13, 1},
                            {2000, 4, 31},
                            {2000, 1, 0},
                            {INT_MAX, 1, 1}}) {
    EXPECT_EQ(CKDateToDay(date), -1) << date.year << '-' << date.month << '-' << date.day;
  }
  // Before the reform centuries are leap years too, so 1500 has a 29 February and 1900 has none.
  EXPECT_NE(CKDateToDay(-100, 2, 29), -1);
  EXPECT_NE(CKDateToDay(1500, 2, 29), -1);
  // The month counts from 0 here, so 1 is February, and 1500 is treated by the Gregorian rule,
  // unlike in CKDateToDay.
  EXPECT_EQ(CKDaysInMonth(1500, 1), 28);
  EXPECT_EQ(CKDaysInMonth(2000, 1), 29);
  EXPECT_EQ(CKTimeToSeconds(24, 0, 0), -1);
}

TEST(DateTime, CarriesWholeDaysBothWays) {
  // The seconds belong to day 10: -86401 is one second more than a whole day back, hence the last
  // second of day 8.
  const std::pair<CKSeconds, CKDateTime> cases[] = {
      {-1, {9, 86399}}, {-86400, {9, 0}}, {-86401, {8, 86399}}, {86400, {11, 0}}, {5, {10, 5}}};
  for (const auto& [seconds, expected] : cases) {
    CKDateTime moment{10, seconds};
    moment.Normalise();
    EXPECT_EQ(moment, expected) << seconds;
  }

  CKDateTime moment{10, 3600};
  moment.SubtractDays(1.5);
  // Day 10 at 01:00 less 36 hours is day 8 at 13:00, which is 46800 seconds.
  EXPECT_EQ(moment, (CKDateTime{8, 46800}));
  EXPECT_DOUBLE_EQ(CKDateTime::DifferenceInDays({10, 3600}, moment), 1.5);
}

TEST(DateTime, ExtremeValuesStopAtTheEndsOfTheRange) {
  CKDateTime moment{10, 0};
  moment.AddDays(NAN);
  EXPECT_EQ(moment.day, 10);
  moment.AddDays(INFINITY);
  EXPECT_EQ(moment.day, INT_MAX);

  // What lies beyond the 32-bit days is cut at the last one.
  EXPECT_EQ(CKDatePartRange(INT_MAX, CKDatePart::kFortnight), (CKDayRange{INT_MAX - 3, INT_MAX}));
  EXPECT_EQ(CKNext91To365DaysRange(INT_MAX), (CKDayRange{INT_MAX, INT_MAX}));
  // Ninety days before this day lies below INT_MIN and is cut there, while 61 days before it is
  // still INT_MIN + 9.
  EXPECT_EQ(CKAged61To90DaysRange(INT_MIN + 70), (CKDayRange{INT_MIN, INT_MIN + 9}));

  // Every other end is a fixed day, no day, or within two years of the day: none wraps round.
  const auto isNear = [](CKDay end, CKDay day) {
    // The difference is taken in 64 bits, because between ends as far apart as INT_MIN and INT_MAX
    // it would overflow an int.
    return end == 0 || end == kLastDay || end == kInvalidDay ||
           std::abs(std::int64_t{end} - day) <= 2 * 366;
  };
  for (const CKDay day : {INT_MIN, -3, -1, INT_MAX}) {
    std::vector<CKDayRange> ranges;
    for (const CKDateRangeFunction range : CKDateRangeTable) ranges.push_back(range(day));
    for (int part = 0; part < 8; ++part) ranges.push_back(CKDatePartRange(day, CKDatePart{part}));
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      EXPECT_TRUE(isNear(ranges[i].first, day) && isNear(ranges[i].last, day)) << day << ' ' << i;
    }
  }
}

TEST(DateTime, TakesThePresentFromTheClock) {
  const FixedClock clock(2000, 1, 1, 13, 2, 3);
  EXPECT_EQ(CKCurrentDay(), 2451544);
  EXPECT_EQ(CKCurrentSeconds(), 46923);
}

TEST(DateParts, APartsRangeIsWhereItsDaysCompareEqual) {
  const CKDay day = Day(20240220);
  // The place of a range is the code of its part, from the single day at 0 to the whole year at 7.
  const CKDayRange ranges[] = {Days(20240220, 20240220), Days(20240218, 20240224),
                               Days(20240218, 20240302), Days(20240216, 20240229),
                               Days(20240201, 20240229), Days(20240101, 20240331),
                               Days(20240101, 20240630), Days(20240101, 20241231)};
  for (int code = 0; code < 8; ++code) {
    SCOPED_TRACE(code);
    const CKDatePart part{code};
    const CKDayRange range = ranges[code];
    EXPECT_EQ(CKDatePartRange(day, part), range);
    EXPECT_TRUE(CKDatePartsEqual(range.first, range.last, part));
    // The days just outside the range must compare as different, which proves that the range is
    // not too short.
    EXPECT_TRUE(CKDatePartsLess(range.first - 1, day, part));
    EXPECT_EQ(CKCompareDateParts(range.last + 1, day, part), 1);
  }
  // A code without a part gives an invalid range, and all days compare equal by it.
  EXPECT_EQ(CKDatePartRange(day, CKDatePart{8}), (CKDayRange{-1, -1}));
  EXPECT_EQ(CKCompareDateParts(1, 9000, CKDatePart{8}), 0);
}

TEST(DateParts, TimePartsCountOnlyWithinOneDay) {
  EXPECT_EQ(CKTimePartRange(46923, CKTimePart::kMinute), (CKSecondsRange{46920, 46979}));
  EXPECT_EQ(CKTimePartRange(46923, CKTimePart::kHour), (CKSecondsRange{46800, 50399}));
  EXPECT_EQ(CKTimePartRange(43200, CKTimePart::kHalfDay), (CKSecondsRange{43200, 86399}));
  EXPECT_EQ(CKCompareDateTimes({5, 3599}, {5, 0}, CKDateTimePart::kHour), 0);
  EXPECT_EQ(CKCompareDateTimes({5, 3599}, {5, 0}, CKDateTimePart::kMinute), 1);
  // The day decides first: noon of day 4 is earlier than midnight of day 5, though its half of the
  // day is the later one.
  EXPECT_EQ(CKCompareDateTimes({4, 43200}, {5, 0}, CKDateTimePart::kHalfDay), -1);
  EXPECT_EQ(CKCompareDateTimes({4, 0}, {5, 0}, CKDateTimePart{12}), 0);
}

TEST(RelativeRanges, FromALeapDay) {
  // The rows follow the order of CKDateRangeTable. A first day of 0 and a last day of 99991231
  // leave that side open. In the last two rows the end moves to 28 February, since 2023 has no
  // 29th.
  constexpr int kExpected[27][2] = {
      {20240225, 20240229}, {20240201, 20240229}, {20240101, 20240229}, {20240223, 20240229},
      {20240129, 20240225}, {20240218, 20240224}, {20240101, 20240131}, {0, 20240229},
      {0, 20240228},        {20240229, 99991231}, {20240301, 99991231}, {20240130, 20240229},
      {20231231, 20240129}, {20231201, 20231230}, {0, 20231130},        {20240229, 20240330},
      {20240331, 20240429}, {20240430, 20240529}, {20240530, 20250228}, {20240101, 20240331},
      {20240401, 20240630}, {20240701, 20240930}, {20241001, 20241231}, {20240101, 20240630},
      {20240701, 20241231}, {20230201, 20230228}, {20230101, 20230228}};
  for (std::size_t i = 0; i < CKDateRangeTable.size(); ++i) {
    EXPECT_EQ(CKDateRangeTable[i](Day(20240229)), Days(kExpected[i][0], kExpected[i][1])) << i;
  }
  // From January the last full month lies in the year before.
  EXPECT_EQ(CKLastFullMonthRange(Day(20240115)), Days(20231201, 20231231));
}

TEST(CalendarList, HoldsTheGregorianCalendar) {
  EXPECT_TRUE(CKIsCalendarAvailable(CAL_GREGORIAN));
  EXPECT_FALSE(CKIsCalendarAvailable(13));
  EXPECT_EQ(CKCalendarIdAt(0), CAL_GREGORIAN);
  EXPECT_THROW(CKCalendarNameAt(CKCalendarCount()), CInvalidArgException);
}

}  // namespace
}  // namespace tsdb
