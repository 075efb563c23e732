/*
 * Evaluates date formulas and compares the results, written as a type and a value or as an error
 * code. The current day comes from a FixedClock, from the host's print date or from a print date
 * field, and the list of business days lies on host_. Tests change this state between calls of
 * Expect, so each expectation holds for the state reached at that point.
 */
#include <string>

#include "formula/runtime/runtime_fixture.h"
#include "foundation/errors/current_error.h"
#include "platform/text/utf8.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

class HostDates : public RuntimeTest {
 protected:
  // A range is checked by way of formulas. The bounds are tested for inclusion too, since the two
  // end dates alone would not show it.
  void ExpectRange(const std::string& name, const std::string& first, const std::string& last) {
    Expect({{"Minimum(" + name + ")", "date:" + first}, {"Maximum(" + name + ")", "date:" + last}});
    ExpectTrue({"IncludesLowerBound(" + name + ") and IncludesUpperBound(" + name + ")"});
  }

  void OpenOn(std::initializer_list<int> daysOfMarch) {
    // Starts a new list and drops any earlier one. Until this is called there is no calendar at
    // all, which is an error and not the same as having no open days.
    host_.businessDays.emplace();
    for (const int day : daysOfMarch) host_.businessDays->push_back(CKDateToDay(2004, 3, day));
  }
};

TEST_F(HostDates, NowIsTakenOnceForTheWholeReport) {
  {
    const FixedClock clock(2004, 3, 15, 1, 2, 3);
    Expect({{"CurrentDateTime", "datetime:2004-03-15 01:02:03"}});
  }
  // The fixed clock is gone by now, yet the values still come from its moment, as the first use
  // settled them. Timer counts seconds since midnight: 3600 + 2 * 60 + 3 = 3723.
  Expect({{"CurrentDate", "date:2004-03-15"},
          {"CurrentTime", "time:01:02:03"},
          {"Timer", "number:3723"}});
}

TEST_F(HostDates, RelativeRangesLieAroundThePrintDate) {
  // The print date is a Monday and itself belongs to Last7Days, 9 to 15 March. Last4WeeksToSun
  // ends the day before and covers 28 days, 14 in February and 14 in March. Ranges open on one
  // side end at the calendar's limits, -4713-01-01 or 9999-12-31.
  constexpr const char* kRanges[][3] = {
      {"WeekToDateFromSun", "2004-03-14", "2004-03-15"},
      {"MonthToDate", "2004-03-01", "2004-03-15"},
      {"YearToDate", "2004-01-01", "2004-03-15"},
      {"Last7Days", "2004-03-09", "2004-03-15"},
      {"Last4WeeksToSun", "2004-02-16", "2004-03-14"},
      {"LastFullWeek", "2004-03-07", "2004-03-13"},
      {"LastFullMonth", "2004-02-01", "2004-02-29"},
      {"AllDatesToToday", "-4713-01-01", "2004-03-15"},
      {"AllDatesToYesterday", "-4713-01-01", "2004-03-14"},
      {"AllDatesFromToday", "2004-03-15", "9999-12-31"},
      {"AllDatesFromTomorrow", "2004-03-16", "9999-12-31"},
      {"Aged0To30Days", "2004-02-14", "2004-03-15"},
      {"Aged31To60Days", "2004-01-15", "2004-02-13"},
      {"Aged61To90Days", "2003-12-16", "2004-01-14"},
      {"Over90Days", "-4713-01-01", "2003-12-15"},
      {"Next30Days", "2004-03-15", "2004-04-14"},
      {"Next31To60Days", "2004-04-15", "2004-05-14"},
      {"Next61To90Days", "2004-05-15", "2004-06-13"},
      {"Next91To365Days", "2004-06-14", "2005-03-15"},
      {"Calendar1stQtr", "2004-01-01", "2004-03-31"},
      {"Calendar2ndQtr", "2004-04-01", "2004-06-30"},
      {"Calendar3rdQtr", "2004-07-01", "2004-09-30"},
      {"Calendar4thQtr", "2004-10-01", "2004-12-31"},
      {"Calendar1stHalf", "2004-01-01", "2004-06-30"},
      {"Calendar2ndHalf", "2004-07-01", "2004-12-31"},
      {"LastYearMTD", "2003-03-01", "2003-03-15"},
      {"LastYearYTD", "2003-01-01", "2003-03-15"},
  };
  host_.SetPrintDateTime(CKDateToDay(2004, 3, 15), 0);
  for (const auto& range : kRanges) ExpectRange(range[0], range[1], range[2]);

  // The year before has no 29 February, so the range must end on the 28th.
  host_.SetPrintDateTime(CKDateToDay(2004, 2, 29), 0);
  ExpectRange("LastYearYTD", "2003-01-01", "2003-02-28");
}

TEST_F(HostDates, AStepOutOfTheCalendarNamesItsCountOverTheYearsError) {
  Expect({{"DateAdd('yyyy', 8000, {Jan1})", "error:29355"}});
  const CKErrorRef error = CKGetCurrentError();
  // The outer error tells which argument was wrong, and its cause keeps the code of the calendar
  // step that failed.
  EXPECT_EQ(ToUtf8(error->argument()), "Argument 2 of DateAdd is not valid.");
  EXPECT_EQ(error->cause().code(), 29315);
}

TEST_F(HostDates, NoDayOrTimeThatAHostCanSendOverflows) {
  constexpr std::int32_t kExtremes[] = {INT32_MIN, -2, 0, INT32_MAX};
  MemoryField& field = host_.AddField(u"Odd", kDbDateTime);
  for (const std::int32_t value : kExtremes) {
    // Raw puts the same extreme number into both the day and the time. With four values and ten
    // interval codes that makes 40 rounds.
    field.values = {MemoryValue::Raw(CKDateTime{value, value})};
    for (const std::string code : {"yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"}) {
      Expect({{"DateAdd('" + code + "', -1, {Odd})", "error:29355"},
              {"DateDiff('" + code + "', {Odd}, {Odd})", "number:0"}});
      // What part of such a date comes out is left open; it just has to be a number and not an
      // error.
      EXPECT_TRUE(Outcome(host_, "DatePart('" + code + "', {Odd})").starts_with("number:"));
    }
  }
}

TEST_F(HostDates, BusinessDaysFollowThePrintDateField) {
  OpenOn({12, 15, 16, 17, 19});
  MemoryField& printDate =
      host_.AddSpecialField(FLSpecialField::kPrintDate, kDbDate, MemoryValue::Date(2004, 3, 15));
  // Counting starts after the print date, the 15th, so the next three days are 16, 17 and 19, and
  // a fourth does not exist. The counts 0, 1.5 and 1001 are refused with a code of their own.
  Expect({{"IsBusinessDay(Date(2004, 3, 12))", "boolean:true"},
          {"IsBusinessDay(Date(2004, 3, 13))", "boolean:false"},
          {"IsBusinessDay({NoDate})", "boolean:false"},
          {"IsBusinessDay(#2004-03-12#)", "error:29188"},
          {"NextNBusinessDays(3)[3]", "date:2004-03-19"},
          {"UBound(NextNBusinessDays(2))", "number:2"},
          {"NextNBusinessDays(4)[1]", "error:29348"},
          {"NextNBusinessDays(0)[1]", "error:29318"},
          {"NextNBusinessDays(1.5)[1]", "error:29318"},
          {"NextNBusinessDays(1001)[1]", "error:29318"}});
  // Once the formulas are done, the field and its value must have been released.
  EXPECT_EQ(printDate.uses, 0);
  EXPECT_EQ(printDate.values[0].references, 0);

  const FixedClock clock(2004, 3, 1);
  // With a null print date the clock's day, 1 March, takes over, and the first open day after it
  // is the 12th.
  printDate.values = {MemoryValue::Null()};
  Expect({{"NextNBusinessDays(1)[1]", "date:2004-03-12"}});
}

TEST_F(HostDates, ACalendarThatIsMissingOrFailsGivesItsError) {
  const auto expectErrors = [&](const char* ofOneDay, const char* ofTheNextDays) {
    Expect({{"IsBusinessDay({Jan1})", ofOneDay}, {"NextNBusinessDays(1)[1]", ofTheNextDays}});
  };
  expectErrors("error:29346", "error:29346");
  OpenOn({16});
  expectErrors("boolean:false", "error:14593");  // there is no field for the print date

  host_.AddSpecialField(FLSpecialField::kPrintDate, kDbDate, MemoryValue::Date(2004, 3, 15));
  // The print date now exists, so what fails from here on is the calendar. kNotSupported gives
  // both functions the same code, while kFileNotFound gives each its own.
  host_.businessCalendarStatus = CKError::kNotSupported;
  expectErrors("error:14593", "error:14593");
  host_.businessCalendarStatus = CKError::kFileNotFound;
  expectErrors("error:29348", "error:29347");
}

}  // namespace
}  // namespace tsdb
