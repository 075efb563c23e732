#include <gtest/gtest.h>

#include <string_view>

#include "driver/com/variant_arguments.h"
#include "driver/values/date_time.h"
#include "foundation/variants/variant_values.h"
#include "platform/automation/variant.h"
#include "query/values/ole_dates.h"
#include "query/values/typed_value.h"

namespace tsdb {
namespace {

// The host and the engine count OLE dates in the Gregorian calendar all the way back, while a day
// before 15 October 1582 names a Julian date. Such a day crosses by its year, month and day.
struct Crossing {
  CKDay day;
  DATE date;
  std::u16string_view text;  // as a date column reads as text
};

constexpr Crossing kCrossings[] = {
    {1757582, -657434, u"0100/01/01 00:00:00.00"},  // the platform's first date
    {2086307, -328716, u"1000/01/01 00:00:00.00"},
    {2268992, -146036, u"1500/03/01 00:00:00.00"},  // after a day that only the Julian year has
    {2299159, -115869, u"1582/10/04 00:00:00.00"},  // the last Julian date
    {2299160, -115858, u"1582/10/15 00:00:00.00"},  // the first Gregorian one
    {2415017, -1, u"1899/12/29 00:00:00.00"},
    {2451544, 36526, u"2000/01/01 00:00:00.00"},
};

Variant PlatformText(DATE date) {
  const Variant value = Variant::Date(date);
  Variant text;
  EXPECT_EQ(VariantChangeType(&text, &value, 0, VT_BSTR), S_OK);
  return text;
}

CKDay TypedDay(Variant variant) {
  CKDay day = kInvalidDay;
  bool isNull = true;
  EXPECT_EQ(VariantToValue(variant, &day, kDbDate, sizeof day, isNull), kOk);
  return day;
}

DATE TypedDate(CKDay day) {
  Variant variant;
  EXPECT_EQ(ValueToVariant(&day, kDbDate, variant), kOk);
  return variant.date;
}

TEST(DatesAcrossTheBoundary, KeepTheirYearMonthAndDayBothWays) {
  for (const auto& [day, date, text] : kCrossings) {
    SCOPED_TRACE(day);
    // To the host and the engine.
    EXPECT_EQ(JulianDayToOleDate(day), date);
    EXPECT_EQ(TypedDate(day), date);
    EXPECT_EQ(ToOleDate({day, kDbNoTime, 0}), date);
    EXPECT_EQ(DayToVariant(day).date, date);
    // And back.
    EXPECT_EQ(OleDateToDay(date), day);
    EXPECT_EQ(TypedDay(Variant::Date(date)), day);
    EXPECT_EQ(FromOleDate(date), (DbDateTime{day, 0, 0}));
    EXPECT_EQ(DateTimeArgument(Variant::Date(date)).day, day);
    // A VT_DATE and its text give one day: the platform's text, and the date column's.
    EXPECT_EQ(TypedDay(PlatformText(date)), day);
    EXPECT_EQ(DateTimeArgument(PlatformText(date)).day, day);
    EXPECT_TRUE(FormatOleDateTime(date) == text);
  }
}

// A time that rounds up to midnight moves on by one of the platform's days before the day is named,
// so the day after a 28 February that only the Julian year follows with a 29th is 1 March. Each
// date lies some ten microseconds before midnight, which every reader rounds up.
struct Midnight {
  DATE date;
  CKDay day;  // of the midnight that it reads as
  std::u16string_view text;
};

constexpr Midnight kMidnights[] = {
    {-657376.9999999999, 1757642, u"0100/03/01 00:00:00.00"},  // 28 February 100
    {-328658.9999999999, 2086367, u"1000/03/01 00:00:00.00"},  // 28 February 1000
    {-146037.9999999999, 2268992, u"1500/03/01 00:00:00.00"},  // 28 February 1500
    {-145672.9999999999, 2269357, u"1501/03/01 00:00:00.00"},  // an ordinary year
    {-144577.9999999999, 2270452, u"1504/02/29 00:00:00.00"},  // a leap year in both calendars
    {-115869.9999999999, 2299160, u"1582/10/15 00:00:00.00"},  // after the last Julian date
    {-115859.9999999999, 2299160, u"1582/10/15 00:00:00.00"},  // after the platform's 14 October
    {-2.9999999999, 2415017, u"1899/12/29 00:00:00.00"},       // near the epoch, below zero
    {36584.9999999999, 2451603, u"2000/02/29 00:00:00.00"},
};

TEST(DatesAcrossTheBoundary, ATimeThatRoundsUpReadsAsTheNextMidnight) {
  for (const auto& [date, day, text] : kMidnights) {
    SCOPED_TRACE(day);
    EXPECT_EQ(OleDateToDay(date), day);
    EXPECT_EQ(OleDateToDayAndSeconds(date), (CKDateTime{day, 0}));
    EXPECT_EQ(TypedDay(Variant::Date(date)), day);
    EXPECT_EQ(FromOleDate(date), (DbDateTime{day, 0, 0}));
    EXPECT_EQ(DateTimeArgument(Variant::Date(date)), (CKDateTime{day, 0}));
    EXPECT_EQ(TypedDay(PlatformText(date)), day);
    EXPECT_EQ(DateTimeArgument(PlatformText(date)).day, day);
    EXPECT_TRUE(FormatOleDateTime(date) == text);
  }
}

TEST(DatesAcrossTheBoundary, ADaySkippedByTheReformReadsTenDaysLater) {
  constexpr DATE kFourteenthOfOctober1582 = -115859;
  constexpr CKDay kTwentyFourth = 2299169;
  EXPECT_EQ(OleDateToDay(kFourteenthOfOctober1582), kTwentyFourth);
  EXPECT_EQ(FromOleDate(kFourteenthOfOctober1582).day, kTwentyFourth);
  EXPECT_EQ(DateTimeArgument(Variant::Date(kFourteenthOfOctober1582)).day, kTwentyFourth);
  EXPECT_EQ(TypedDay(PlatformText(kFourteenthOfOctober1582)), kTwentyFourth);
  EXPECT_TRUE(FormatOleDateTime(kFourteenthOfOctober1582) == u"1582/10/24 00:00:00.00");
  // The day that it reads as goes out as itself.
  EXPECT_EQ(JulianDayToOleDate(kTwentyFourth), -115849);
}

}  // namespace
}  // namespace tsdb
