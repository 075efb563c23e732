/*
 * Checks the conversions between automation dates, calendar times and text. A date counts days
 * from 30 December 1899, with the time of day as its fraction. Text turns a date into a fixed
 * notation, or "refused", and the other tests use it to show their results.
 */
#include "platform/automation/ole_date.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Text(DATE date) {
  SYSTEMTIME t{};
  if (!VariantTimeToSystemTime(date, &t)) return "refused";
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.wYear, t.wMonth, t.wDay,
                t.wHour, t.wMinute, t.wSecond);
  return text;
}

TEST(OleDate, BecomesCalendarTime) {
  EXPECT_EQ(Text(0), "1899-12-30 00:00:00");
  // The fraction runs forward even in negative dates: -1 is 29 December, and 0.25 adds six hours.
  EXPECT_EQ(Text(-1.25), "1899-12-29 06:00:00");
  EXPECT_EQ(Text(36585.5), "2000-02-29 12:00:00");
  // This is about 0.009 seconds before midnight, so rounding to whole seconds carries into the
  // next day.
  EXPECT_EQ(Text(36526.9999999), "2000-01-02 00:00:00");
  EXPECT_EQ(Text(-657434), "0100-01-01 00:00:00");
  EXPECT_EQ(Text(2958465), "9999-12-31 00:00:00");
  EXPECT_EQ(Text(2958466), "refused");
  EXPECT_EQ(Text(-657435), "refused");
}

// The third field is the weekday, left at 0. Day 30 of February runs on to 2 March, but day 32 is
// refused, and year 99 means 1999.
TEST(OleDate, ComesFromCalendarTime) {
  const struct {
    SYSTEMTIME time;
    const char* expected;
  } cases[] = {
      {{1899, 12, 0, 29, 6, 0, 0}, "1899-12-29 06:00:00"},
      {{2003, 1, 0, 2, 23, 59, 59}, "2003-01-02 23:59:59"},
      {{2003, 2, 0, 30}, "2003-03-02 00:00:00"},
      {{99, 1, 0, 2}, "1999-01-02 00:00:00"},
      {{2003, 13, 0, 1}, "refused"},
      {{2003, 1, 0, 32}, "refused"},
      {{10000, 1, 0, 1}, "refused"},
  };
  for (const auto& each : cases) {
    DATE date = 0;
    EXPECT_EQ(SystemTimeToVariantTime(&each.time, &date) ? Text(date) : "refused", each.expected);
  }
}

// The month comes first unless that number exceeds 12. Two-digit years up to 49 fall in the 2000s,
// and from 50 in the 1900s. A time alone belongs to day 0.
TEST(OleDate, IsReadFromText) {
  const struct {
    std::u16string_view text;
    const char* expected;
    ULONG flags = 0;
  } cases[] = {
      {u"1/2/2003", "2003-01-02 00:00:00"},
      {u"13/2/2003", "2003-02-13 00:00:00"},
      {u"1/2/49", "2049-01-02 00:00:00"},
      {u"1/2/50", "1950-01-02 00:00:00"},
      {u"2003-01-02", "2003-01-02 00:00:00"},
      {u"January 2, 2003", "2003-01-02 00:00:00"},
      {u"2 jan 2003", "2003-01-02 00:00:00"},
      {u"2-Jan-2003", "2003-01-02 00:00:00"},
      {u"March 2003", "2003-03-01 00:00:00"},
      {u"15:04", "1899-12-30 15:04:00"},
      {u"12:30:15 AM", "1899-12-30 00:30:15"},
      {u"3 pm", "1899-12-30 15:00:00"},
      {u"1/2/2003 3:04:05 PM", "2003-01-02 15:04:05"},
      {u"12/29/1899 6:00", "1899-12-29 06:00:00"},
      {u"1/2/2003 3:04 PM", "2003-01-02 00:00:00", VAR_DATEVALUEONLY},
      {u"1/2/2003 3:04 PM", "1899-12-30 15:04:00", VAR_TIMEVALUEONLY},
      {u"3:04 PM", "1899-12-30 00:00:00", VAR_DATEVALUEONLY},
      {u"2/30/2003", "refused"},
      {u"24:00", "refused"},
      {u"1:60", "refused"},
      {u"1/2/2003/4", "refused"},
      {u"2003", "refused"},
      {u"soon", "refused"},
      {u"", "refused"},
  };
  for (const auto& each : cases) {
    DATE date = 0;
    // The call needs terminated text, which holds because the views in the table cover whole
    // literals.
    const HRESULT result = VarDateFromStr(each.text.data(), LOCALE_USER_DEFAULT, each.flags, &date);
    EXPECT_EQ(SUCCEEDED(result) ? Text(date) : "refused", each.expected)
        << std::string(each.text.begin(), each.text.end());
  }
}

}  // namespace
