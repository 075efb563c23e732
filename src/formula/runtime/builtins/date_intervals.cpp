// Moving dates and times, measuring between them, and reading and naming their parts.

#include <cmath>
#include <utility>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/call.h"
#include "formula/runtime/dates/intervals.h"
#include "formula/runtime/formatting/calendar_names.h"

namespace tsdb {
namespace {

using namespace builtin;

// In place of the first day of the week or the first week of the year: the user's setting.
constexpr int kFromLocale = 0;
constexpr std::int64_t kLocaleNameSize = 50;

// Cut toward zero. What is too large for any interval stays too large.
std::int64_t Count(FLCall& call, int n) {
  // The limit keeps the cast to an integer defined, and it is far above the 32-bit range that
  // TimeSerial tests for. 2.9 gives 2 and -2.9 gives -2; a NaN fails the comparison and becomes
  // kTooLarge.
  constexpr double kTooLarge = 1e12;
  const double count = call.Number(n);
  return static_cast<std::int64_t>(std::fabs(count) < kTooLarge ? count : kTooLarge);
}

// These two answer none for an argument that is not valid.
std::optional<int> FirstDayOfWeek(FLCall& call, int n) {
  // Left off, the argument takes the default of FLWeekRules; an explicit 0 takes the user's
  // setting; 1 to 7 stand for themselves.
  const auto day = call.WholeNumberOr(n, FLWeekRules().firstDay, kFromLocale, kDaysPerWeek);
  // An empty optional is not equal to kFromLocale, so an invalid argument falls through and is
  // returned as none.
  return day == kFromLocale ? FLLocaleFirstDayOfWeek() : day;
}

std::optional<FLFirstWeek> FirstWeekOfYear(FLCall& call, int n) {
  // Leaving the argument off is not the same as passing 0: the first takes the fixed default, the
  // second the user's setting.
  if (!call.Has(n)) return FLWeekRules().firstWeek;
  const auto week = call.WholeNumber(n, kFromLocale, static_cast<int>(FLFirstWeek::kFullWeek));
  if (!week) return std::nullopt;
  return *week == kFromLocale ? FLLocaleFirstWeekOfYear() : static_cast<FLFirstWeek>(*week);
}

bool DateAdd(FLCall& call) {
  const std::optional<FLInterval> interval = FLFindInterval(call.String(1));
  if (!interval) return call.RaiseInvalidArgument(u"DateAdd", 1);
  if (const auto moment = FLDateAdd(*interval, Count(call, 2), call.DateTime(3))) {
    return call.ReturnDateTime(*moment);
  }
  call.RaiseError(FormulaError::kYearOutOfRange);
  return call.RaiseInvalidArgument(u"DateAdd", 2);
}

bool DateDiff(FLCall& call) {
  // Checked before the interval, so when both are wrong the error names argument 4. DatePart
  // likewise checks its week rules first.
  const std::optional<int> firstDay = FirstDayOfWeek(call, 4);
  if (!firstDay) return call.RaiseInvalidArgument(u"DateDiff", 4);
  const std::optional<FLInterval> interval = FLFindInterval(call.String(1));
  if (!interval) return call.RaiseInvalidArgument(u"DateDiff", 1);
  const std::int64_t count = FLDateDiff(*interval, call.DateTime(2), call.DateTime(3), *firstDay);
  return call.ReturnNumber(static_cast<double>(count));
}

bool DatePart(FLCall& call) {
  const std::optional<int> firstDay = FirstDayOfWeek(call, 3);
  if (!firstDay) return call.RaiseInvalidArgument(u"DatePart", 3);
  const std::optional<FLFirstWeek> firstWeek = FirstWeekOfYear(call, 4);
  if (!firstWeek) return call.RaiseInvalidArgument(u"DatePart", 4);
  const std::optional<FLInterval> interval = FLFindInterval(call.String(1));
  if (!interval) return call.RaiseInvalidArgument(u"DatePart", 1);
  return call.ReturnNumber(FLDatePart(*interval, call.DateTime(2), {*firstDay, *firstWeek}));
}

// Months and days outside their ranges roll over.
bool DateSerial(FLCall& call) {
  const std::int64_t year = Count(call, 1);
  // Must precede the cast to int below, since Count may return values that an int cannot hold.
  if (!FLIsYearInRange(year)) return call.RaiseError(FormulaError::kYearOutOfRange);
  const CKDay newYear = CKDateToDay(static_cast<int>(year), 1, 1);
  // Starts from 1 January and moves by one less than the month, then by one less than the day. For
  // 2024, 14, 0 that is 13 months on to 1 February 2025, then a day back to 31 January 2025.
  // Months go first because the move then starts and ends on the first of a month, which every
  // month has; moving by days first would make the result depend on month lengths.
  const auto month = FLDateAdd(FLInterval::kMonth, Count(call, 2) - 1, newYear);
  if (!month) return call.RaiseInvalidArgument(u"DateSerial", 2);
  const auto day = FLDateAdd(FLInterval::kDay, Count(call, 3) - 1, *month);
  return day ? call.ReturnDate(*day) : call.RaiseInvalidArgument(u"DateSerial", 3);
}

// The time wraps around midnight.
bool TimeSerial(FLCall& call) {
  // Every argument must fit 32 bits, which also keeps the sum below well within 64 bits. The hours
  // are cut further afterwards: 65537 passes this loop and counts as 1.
  for (int n = 1; n <= call.count(); ++n) {
    if (!std::in_range<std::int32_t>(Count(call, n))) {
      return call.RaiseInvalidArgument(u"TimeSerial", n);
    }
  }
  // Only the low 16 bits of the hours count.
  const std::int64_t hours = static_cast<std::int16_t>(Count(call, 1));
  // For 25, -30, 0 the sum is 90000 - 1800 = 88200 seconds; a day of 86400 comes off and leaves
  // 1800, half past midnight.
  return call.ReturnTime(CKNormaliseSeconds(hours * kSecondsPerHour +
                                            Count(call, 2) * kSecondsPerMinute + Count(call, 3)));
}

// The part is fixed for each row at compile time. The null time only fills the other half of the
// moment, as the null date does in PartOfTime.
template <FLInterval kPart>
bool PartOfDate(FLCall& call) {
  return call.ReturnNumber(FLDatePart(kPart, {call.Date(1), kNullTime}));
}

template <FLInterval kPart>
bool PartOfTime(FLCall& call) {
  return call.ReturnNumber(FLDatePart(kPart, {kNullDate, call.Time(1)}));
}

bool DayOfWeek(FLCall& call) {
  const std::optional<int> firstDay = FirstDayOfWeek(call, 2);
  // The message gives both names because Weekday is an alias that runs this same function.
  if (!firstDay) return call.RaiseInvalidArgument(u"Weekday/DayOfWeek", 2);
  return call.ReturnNumber(
      FLDatePart(FLInterval::kWeekday, {call.Date(1), kNullTime}, {*firstDay}));
}

// The name functions signal failure by an empty optional, which is reported as lack of memory; the
// callers have already checked the number.
bool ReturnName(FLCall& call, const std::optional<KStringW>& name) {
  return name ? call.ReturnString(*name) : call.RaiseError(CKError::kOutOfMemory);
}

bool MonthName(FLCall& call) {
  const auto month = call.WholeNumber(1, 1, kMonthsPerYear);
  if (!month) return call.RaiseError(FormulaError::kMonthOutOfRange);
  return ReturnName(call, FLMonthName(*month, call.BooleanOr(2, false)));
}

bool WeekdayName(FLCall& call) {
  const auto weekday = call.WholeNumber(1, 1, kDaysPerWeek);
  if (!weekday) return call.RaiseInvalidArgument(u"WeekdayName", 1);
  const std::optional<int> firstDay = FirstDayOfWeek(call, 3);
  if (!firstDay) return call.RaiseInvalidArgument(u"WeekdayName", 3);
  // Both numbers count from 1, so each loses 1 before the sum wraps at seven. With Monday (2) as
  // first day, weekday 7 gives (1 + 6) % 7 = 0, and the 1 added back makes it 1, Sunday.
  const int sinceSunday = (*firstDay - 1 + *weekday - 1) % kDaysPerWeek;
  return ReturnName(call, FLWeekdayName(sinceSunday + 1, call.BooleanOr(2, false)));
}

// Lets the functions read any kind of date argument through call.DateTime.
constexpr FLParameter kMoment = AsDateTime(kAnyDate);
// Only the type is checked here; the range is left to FirstDayOfWeek and FirstWeekOfYear when the
// call runs.
constexpr FLParameter kWeekRule = Optional(kNumber);

// The values of the constants at the end are what those two helpers take: 0 for the user's
// setting, 1 to 7 for days from Sunday, and 1 to 3 for the first week. The last three are cast
// straight to FLFirstWeek, so they must match that enumeration.
constexpr FLBuiltIn kRows[] = {
    Function(kDateAdd, u"DateAdd", Type::kDateTime, {kString, kNumber, kMoment}, DateAdd),
    Function(kDateDiff, u"DateDiff", Type::kNumber, {kString, kMoment, kMoment, kWeekRule},
             DateDiff),
    Function(kDatePart, u"DatePart", Type::kNumber, {kString, kMoment, kWeekRule, kWeekRule},
             DatePart),
    Function(kDateSerial, u"DateSerial", Type::kDate, {kNumber, kNumber, kNumber}, DateSerial),
    Function(kTimeSerial, u"TimeSerial", Type::kTime, {kNumber, kNumber, kNumber}, TimeSerial),

    Function(kYear, u"Year", Type::kNumber, {kAnyDate}, PartOfDate<FLInterval::kYear>),
    Function(kMonth, u"Month", Type::kNumber, {kAnyDate}, PartOfDate<FLInterval::kMonth>),
    Function(kDay, u"Day", Type::kNumber, {kAnyDate}, PartOfDate<FLInterval::kDay>),
    Function(kHour, u"Hour", Type::kNumber, {kAnyTime}, PartOfTime<FLInterval::kHour>),
    Function(kMinute, u"Minute", Type::kNumber, {kAnyTime}, PartOfTime<FLInterval::kMinute>),
    Function(kSecond, u"Second", Type::kNumber, {kAnyTime}, PartOfTime<FLInterval::kSecond>),
    Function(kDayOfWeek, u"DayOfWeek", Type::kNumber, {kAnyDate, kWeekRule}, DayOfWeek)
        .Alias(u"Weekday"),

    Function(kMonthName, u"MonthName", Type::kString, {kNumber, Optional(kBoolean)}, MonthName)
        .SizedBy(FixedSize<kLocaleNameSize>),
    Function(kWeekdayName, u"WeekdayName", Type::kString, {kNumber, Optional(kBoolean), kWeekRule},
             WeekdayName)
        .SizedBy(FixedSize<kLocaleNameSize>),

    Constant(kUseSystem, u"tsUseSystem", kFromLocale).OnlyWithPrefix(),
    Constant(kSunday, u"tsSunday", 1).OnlyWithPrefix(),
    Constant(kMonday, u"tsMonday", 2).OnlyWithPrefix(),
    Constant(kTuesday, u"tsTuesday", 3).OnlyWithPrefix(),
    Constant(kWednesday, u"tsWednesday", 4).OnlyWithPrefix(),
    Constant(kThursday, u"tsThursday", 5).OnlyWithPrefix(),
    Constant(kFriday, u"tsFriday", 6).OnlyWithPrefix(),
    Constant(kSaturday, u"tsSaturday", 7).OnlyWithPrefix(),
    Constant(kFirstJan1, u"tsFirstJan1", 1).OnlyWithPrefix(),
    Constant(kFirstFourDays, u"tsFirstFourDays", 2).OnlyWithPrefix(),
    Constant(kFirstFullWeek, u"tsFirstFullWeek", 3).OnlyWithPrefix(),
};

}  // namespace

std::span<const FLBuiltIn> FLDateIntervalBuiltIns() { return kRows; }

}  // namespace tsdb
