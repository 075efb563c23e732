/*
 * Does calendar arithmetic on date-times from one table, in which an interval is a unit (months,
 * days or seconds) and a length. FLFindInterval turns a code into the index of its row; adding,
 * counting and reading then branch on the row's unit. A null day is dealt with before any day is
 * split into year, month and day. Sums that move a day are carried in 64 bits and pass the range
 * check before they are narrowed.
 */
#include "formula/runtime/dates/intervals.h"

#include <algorithm>
#include <utility>

#include "foundation/text/characters.h"

namespace tsdb {
namespace {

using enum FLInterval;

constexpr int kMonthsPerQuarter = 3;
constexpr int kShortestMonth = 28;

// An interval is a whole number of one of these.
enum class Unit { kMonths, kDays, kSeconds };

struct IntervalRow {
  std::u16string_view code;
  Unit unit;
  int length;
};

// In the order of FLInterval.
constexpr IntervalRow kIntervals[] = {
    {u"yyyy", Unit::kMonths, kMonthsPerYear},
    {u"q", Unit::kMonths, kMonthsPerQuarter},
    {u"m", Unit::kMonths, 1},
    {u"y", Unit::kDays, 1},
    {u"d", Unit::kDays, 1},
    {u"w", Unit::kDays, 1},
    {u"ww", Unit::kDays, kDaysPerWeek},
    {u"h", Unit::kSeconds, kSecondsPerHour},
    {u"n", Unit::kSeconds, kSecondsPerMinute},
    {u"s", Unit::kSeconds, 1},
};

// The index is not checked, so the table and the enumeration must change together. FLFindInterval
// relies on the same order when it casts an index back.
constexpr const IntervalRow& RowOf(FLInterval interval) {
  return kIntervals[static_cast<std::size_t>(interval)];
}

// Since January of the year 0.
std::int64_t MonthNumber(const CKDate& date) {
  return std::int64_t{date.year} * kMonthsPerYear + date.month - 1;
}

std::optional<CKDateTime> MomentInRange(std::int64_t day, CKSeconds seconds) {
  if (!FLIsDayInRange(day)) return std::nullopt;
  return CKDateTime{static_cast<CKDay>(day), seconds};
}

// Works on a running month number: November 2023 is 2023 * 12 + 10 = 24286, three months more give
// 24289, and that splits into year 2024 and remainder 1, which is February.
std::optional<CKDateTime> AddMonths(CKDateTime moment, std::int64_t months) {
  CKDate date = CKDayToDate(moment.day);
  const std::int64_t month = MonthNumber(date) + months;
  // Must come before the split, since a negative month number would leave a negative remainder.
  // One such as -5 divides to year 0, which is already out of range.
  if (!FLIsYearInRange(month / kMonthsPerYear)) return std::nullopt;

  date.year = static_cast<int>(month / kMonthsPerYear);
  date.month = static_cast<int>(month % kMonthsPerYear) + 1;
  if (date.day > kShortestMonth) {
    date.day = std::min(date.day, CKDaysInMonth(date.year, date.month - 1));
  }
  return MomentInRange(CKDateToDay(date), moment.seconds);
}

std::optional<CKDateTime> AddSeconds(CKDateTime moment, std::int64_t seconds) {
  // The division drops what is short of a day: 36 hours move the date by one day, 23 hours by
  // none.
  if (moment.seconds == kNullTime) {
    return MomentInRange(moment.day + seconds / kSecondsPerDay, kNullTime);
  }
  const std::int64_t total = moment.seconds + seconds;
  const CKSeconds timeOfDay = CKNormaliseSeconds(total);
  // Taking the time of day off first makes the division exact, also below zero. For 01:00 less two
  // hours the total is -3600 and the time of day 82800, so the day moves by -86400 / 86400 = -1.
  return MomentInRange(moment.day + (total - timeOfDay) / kSecondsPerDay, timeOfDay);
}

std::int64_t TimeDiff(CKSeconds length, CKDateTime from, CKDateTime to) {
  if ((from.day == kNullDate) != (to.day == kNullDate)) return 0;
  if ((from.seconds == kNullTime) != (to.seconds == kNullTime)) return 0;
  const std::int64_t days = std::int64_t{to.day} - from.day;
  // Dividing both times before subtracting counts the boundaries: from 10:59 to 11:00 is 11 - 10 =
  // 1 hour. Two null days or two null times cancel out.
  return days * (kSecondsPerDay / length) + to.seconds / length - from.seconds / length;
}

int PartOfTime(FLInterval interval, CKSeconds seconds) {
  const CKTime time = CKSecondsToTime(seconds);
  if (interval == kHour) return time.hours;
  return interval == kMinute ? time.minutes : time.seconds;
}

int PartOfDate(FLInterval interval, CKDay day, FLWeekRules rules) {
  const CKDate date = CKDayToDate(day);
  switch (interval) {
    case kYear: return date.year;
    case kQuarter: return (date.month - 1) / kMonthsPerQuarter + 1;
    case kMonth: return date.month;
    case kDayOfYear: return static_cast<int>(std::int64_t{day} - CKDateToDay(date.year, 1, 1) + 1);
    case kWeekday: return FLDayOfWeek(day, rules.firstDay);
    case kWeek: return FLWeekOfYear(day, rules);
    default: return date.day;
  }
}

}  // namespace

std::optional<FLInterval> FLFindInterval(std::u16string_view code) {
  const auto same = [](char16_t given, char16_t lower) { return CKToLower(given) == lower; };
  for (std::size_t i = 0; i < std::size(kIntervals); ++i) {
    const std::u16string_view known = kIntervals[i].code;
    // The four-iterator form also compares lengths, so "w" does not match "ww". Only the given
    // code is lowered, so the codes in the table must be in lower case.
    if (std::equal(code.begin(), code.end(), known.begin(), known.end(), same)) {
      return static_cast<FLInterval>(i);
    }
  }
  return std::nullopt;
}

std::optional<CKDateTime> FLDateAdd(FLInterval interval, std::int64_t count, CKDateTime moment) {
  // This limit also keeps the product with the row's length, at most 3600, well within 64 bits.
  if (!std::in_range<std::int32_t>(count)) return std::nullopt;
  const Unit unit = RowOf(interval).unit;
  const std::int64_t amount = count * RowOf(interval).length;

  if (moment.day == kNullDate) {
    if (unit != Unit::kSeconds || moment.seconds == kNullTime) return moment;
    return CKDateTime{kNullDate, CKNormaliseSeconds(moment.seconds + amount)};
  }
  if (unit == Unit::kMonths) return AddMonths(moment, amount);
  if (unit == Unit::kSeconds) return AddSeconds(moment, amount);
  return MomentInRange(moment.day + amount, moment.seconds);
}

std::optional<CKDay> FLDateAdd(FLInterval interval, std::int64_t count, CKDay day) {
  const std::optional<CKDateTime> moment = FLDateAdd(interval, count, CKDateTime{day, kNullTime});
  return moment ? std::optional(moment->day) : std::nullopt;
}

std::int64_t FLDateDiff(FLInterval interval, CKDateTime from, CKDateTime to, int firstDayOfWeek) {
  const IntervalRow& row = RowOf(interval);
  if (row.unit == Unit::kSeconds) return TimeDiff(row.length, from, to);
  if (from.day == kNullDate || to.day == kNullDate) return 0;
  // Dividing before subtracting counts the crossings: December 2023 is month 24287 and January
  // 2024 is 24288, which divided by 12 give 2023 and 2024, so one year.
  if (row.unit == Unit::kMonths) {
    return MonthNumber(CKDayToDate(to.day)) / row.length -
           MonthNumber(CKDayToDate(from.day)) / row.length;
  }

  std::int64_t days = std::int64_t{to.day} - from.day;
  // This moves both days back to the start of their weeks, so the difference is a multiple of
  // seven. From Saturday to the next day, in weeks that start on Sunday, it is 1 + 7 - 1 = 7: one
  // week, where kWeekday gets 1 / 7 = 0.
  if (interval == kWeek) {
    days += FLDayOfWeek(from.day, firstDayOfWeek) - FLDayOfWeek(to.day, firstDayOfWeek);
  }
  return interval == kWeek || interval == kWeekday ? days / kDaysPerWeek : days;
}

int FLDatePart(FLInterval interval, CKDateTime moment, FLWeekRules rules) {
  if (RowOf(interval).unit == Unit::kSeconds) {
    return moment.seconds == kNullTime ? 0 : PartOfTime(interval, moment.seconds);
  }
  return moment.day == kNullDate ? 0 : PartOfDate(interval, moment.day, rules);
}

}  // namespace tsdb
