// Making dates, times and date-times from their parts, from numbers and texts, and from each other.

#include <cmath>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/call_site.h"
#include "formula/runtime/call.h"
#include "formula/runtime/dates/conversion.h"
#include "foundation/system/locale.h"

namespace tsdb {
namespace {

using namespace builtin;
using Halves = FLMomentHalves;
using Kind = FLStackValueKind;

// What CDate and CTime accept as a first argument that is not a number.
constexpr FLParameter kDateTimeOrText = {{Type::kDateTime, Type::kString},
                                         FormulaError::kDateTimeRequired,
                                         FormulaError::kDateTimeRequired};
constexpr FLParameter kDateOrText = {
    {Type::kDate, Type::kString}, FormulaError::kDateRequired, FormulaError::kDateRequired};
constexpr FLParameter kTimeAlone = {
    {Type::kTime}, FormulaError::kTimeRequired, FormulaError::kTimeRequired};
constexpr FLParameter kNumberOrText = {{Type::kNumber, Type::kString},
                                       FormulaError::kStringRequired};

// One number, or the three parts of a date or a time, or those of both.
bool RequireNumbers(FLCallSite& call) {
  // Together with the callers' limits this leaves 1 or 3 arguments for a date or a time, and 1, 3
  // or 6 for a date-time. A count of 0 would pass the remainder test, so callers must have
  // required at least one argument first.
  if (call.count() != 1 && call.count() % 3 != 0) {
    return call.Fail(FormulaError::kTooFewArguments, call.node());
  }
  for (int n = 1; n <= call.count(); ++n) {
    if (!call.Require(n, kNumber)) return false;
  }
  return true;
}

// Serves CDate and CTime, which differ only in the type they return. The type of the first
// argument then decides which form of the call is checked.
template <FLValueType kResult>
bool CheckDateOrTime(FLCallSite& call) {
  if (!call.RequireCount(1, 3) || !call.Returns(kResult)) return false;
  if (call.TypeOf(1) == Type::kNumber) return RequireNumbers(call);
  // Narrows the earlier limit of three: a text or a date-time stands alone.
  return call.Require(1, kDateTimeOrText) && call.RequireCount(1, 1);
}

bool CheckDateTime(FLCallSite& call) {
  if (!call.RequireCount(1, 6) || !call.Returns(Type::kDateTime)) return false;
  if (call.TypeOf(1) == Type::kNumber) return RequireNumbers(call);
  // A date may be followed by a time, as in CDateTime(date, time), while a text must carry both
  // halves itself.
  return call.Require(1, kDateOrText) &&
         call.RequireCount(1, call.TypeOf(1) == Type::kDate ? 2 : 1) && call.Require(2, kTimeAlone);
}

// The first argument, a number or a text.
std::optional<CKDateTime> ReadMoment(FLCall& call, Halves halves) {
  const bool isNumber = call.Argument(1).IsNumeric();
  std::optional<CKDateTime> moment;
  if (isNumber) {
    const double number = call.Number(1);
    // For a time the whole days are dropped first, so 45000.75 is read as 0.75, and a day number
    // too large for the calendar cannot make a time fail.
    moment = FLMomentOfOleDate(halves == Halves::kTimeOnly ? std::fmod(number, 1) : number);
  } else {
    moment = FLParseMoment(call.String(1), CKUserDefaultLocale(), halves);
  }
  if (!moment) return std::nullopt;
  return isNumber ? FLWithoutImpliedDate(*moment) : FLWithoutImpliedDate(*moment, call.String(1));
}

// A number can only fail by lying outside the calendar, so it gets the year error; a text gets the
// error that its caller passes in.
bool RaiseBadMoment(FLCall& call, Status badText) {
  return call.RaiseError(call.Argument(1).IsNumeric() ? FormulaError::kYearOutOfRange : badText);
}

// Three arguments from `first` on. None when one of them is not whole.
template <class Parts>
std::optional<Parts> ReadParts(FLCall& call, int first) {
  // The arguments fill Parts in the order of its members, so year, month, day or hours, minutes,
  // seconds.
  const auto a = call.WholeNumber(first);
  const auto b = call.WholeNumber(first + 1);
  const auto c = call.WholeNumber(first + 2);
  return a && b && c ? std::optional(Parts{*a, *b, *c}) : std::nullopt;
}

// Three zeros stand for the null date.
Status ToDay(const CKDate& date, CKDay& day) {
  // Set first so that three zeros can return kOk at once with the null date in place.
  day = kNullDate;
  if (date == CKDate{}) return kOk;
  if (!FLIsYearInRange(date.year)) return FormulaError::kYearOutOfRange;
  // Must come before the day test, which passes the month, counted from 0, to CKDaysInMonth. For
  // 29 February 2023 that call is given month 1 and answers 28, so the day is refused.
  if (date.month < 1 || date.month > kMonthsPerYear) return FormulaError::kMonthOutOfRange;
  if (date.day < 1 || date.day > CKDaysInMonth(date.year, date.month - 1)) {
    return FormulaError::kDayOutOfRange;
  }
  day = CKDateToDay(date);
  return kOk;
}

Status ToSeconds(const CKTime& time, CKSeconds& seconds) {
  seconds = CKTimeToSeconds(time.hours, time.minutes, time.seconds);
  if (seconds != kInvalidSeconds) return kOk;
  // The whole time has failed, so each part is tried alone with zeros beside it to find the one to
  // blame. Hours come first, then minutes, and what is left must be the seconds. With several
  // wrong parts the first is reported.
  if (CKTimeToSeconds(time.hours, 0, 0) == kInvalidSeconds) return FormulaError::kHourOutOfRange;
  if (CKTimeToSeconds(0, time.minutes, 0) == kInvalidSeconds)
    return FormulaError::kMinuteOutOfRange;
  return FormulaError::kSecondOutOfRange;
}

bool DateFromParts(FLCall& call) {
  const std::optional<CKDate> date = ReadParts<CKDate>(call, 1);
  CKDay day = kNullDate;
  // When a part is not whole there is no date to check, and the year error stands for all three
  // parts.
  const Status status = date ? ToDay(*date, day) : FormulaError::kYearOutOfRange;
  return status == kOk ? call.ReturnDate(day) : call.RaiseError(status);
}

bool TimeFromParts(FLCall& call) {
  const std::optional<CKTime> time = ReadParts<CKTime>(call, 1);
  CKSeconds seconds = kNullTime;
  const Status status = time ? ToSeconds(*time, seconds) : FormulaError::kValueOutOfRange;
  return status == kOk ? call.ReturnTime(seconds) : call.RaiseError(status);
}

bool DateTimeFromParts(FLCall& call) {
  const std::optional<CKDate> date = ReadParts<CKDate>(call, 1);
  // With three arguments the time is midnight. The check at compile time lets through only 3 or 6
  // here, so a fourth argument implies the fifth and sixth.
  const std::optional<CKTime> time = call.Has(4) ? ReadParts<CKTime>(call, 4) : CKTime{};
  if (!date || !time) return call.RaiseError(FormulaError::kYearOutOfRange);

  CKDateTime moment;
  // The time is converted before the date, so a wrong hour is reported ahead of a wrong month.
  Status status = ToSeconds(*time, moment.seconds);
  if (status == kOk) status = ToDay(*date, moment.day);
  if (status != kOk) return call.RaiseError(status);
  // The null date may not carry a time: six zeros give the null date-time, but 0, 0, 0, 10, 0, 0
  // is an error.
  if (moment.day == kNullDate && moment.seconds != 0) {
    return call.RaiseError(FormulaError::kYearOutOfRange);
  }
  return call.ReturnDateTime(moment);
}

bool CDate(FLCall& call) {
  if (call.count() > 1) return DateFromParts(call);
  // A date-time already holds its day and needs no reading; only numbers and texts go on to
  // ReadMoment.
  if (call.Argument(1).kind() == Kind::kDateTime) return call.ReturnDate(call.Date(1));
  const std::optional<CKDateTime> moment = ReadMoment(call, Halves::kDateOnly);
  return moment ? call.ReturnDate(moment->day) : RaiseBadMoment(call, FormulaError::kBadDateText);
}

bool CTime(FLCall& call) {
  if (call.count() > 1) return TimeFromParts(call);
  if (call.Argument(1).kind() == Kind::kDateTime) return call.ReturnTime(call.Time(1));
  const std::optional<CKDateTime> moment = ReadMoment(call, Halves::kTimeOnly);
  // Numbers and texts share one error here, unlike in CDate and CDateTime.
  return moment ? call.ReturnTime(moment->seconds) : call.RaiseError(FormulaError::kBadTimeText);
}

bool CDateTime(FLCall& call) {
  // The limit is 2 and not 1 as in CDate, because two arguments are a date and a time, not parts.
  if (call.count() > 2) return DateTimeFromParts(call);
  if (call.Argument(1).kind() == Kind::kDate) {
    return call.ReturnDateTime({call.Date(1), call.Has(2) ? call.Time(2) : 0});
  }
  const std::optional<CKDateTime> moment = ReadMoment(call, Halves::kBoth);
  return moment ? call.ReturnDateTime(*moment)
                : RaiseBadMoment(call, FormulaError::kBadDateTimeText);
}

// Tests a value with the same reader that the one-argument conversions use, and drops the reason
// for a failure instead of raising it.
template <Halves kHalves>
bool IsMoment(FLCall& call) {
  return call.ReturnBoolean(ReadMoment(call, kHalves).has_value());
}

// The three conversions are irregular because what a later argument may be depends on the first,
// which a fixed list of parameters cannot express.
constexpr FLBuiltIn kRows[] = {
    Irregular(kCDate, u"CDate", CheckDateOrTime<Type::kDate>, CDate)
        .Alias(u"DateValue")
        .InTessera(u"Date"),
    Irregular(kCTime, u"CTime", CheckDateOrTime<Type::kTime>, CTime)
        .Alias(u"TimeValue")
        .InTessera(u"Time"),
    Irregular(kCDateTime, u"CDateTime", CheckDateTime, CDateTime)
        .Alias(u"DateTimeValue")
        .InTessera(u"DateTime"),
    Function(kIsDate, u"IsDate", Type::kBoolean, {kNumberOrText}, IsMoment<Halves::kDateOnly>),
    Function(kIsTime, u"IsTime", Type::kBoolean, {kNumberOrText}, IsMoment<Halves::kTimeOnly>),
    Function(kIsDateTime, u"IsDateTime", Type::kBoolean, {kNumberOrText}, IsMoment<Halves::kBoth>),
};

}  // namespace

std::span<const FLBuiltIn> FLDateConversionBuiltIns() { return kRows; }

}  // namespace tsdb
