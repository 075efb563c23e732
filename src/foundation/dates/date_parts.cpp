#include "foundation/dates/date_parts.h"

#include <algorithm>
#include <limits>

namespace tsdb {
namespace {

constexpr int kLastDayOfFirstHalfMonth = 15;
constexpr CKSeconds kNoon = kSecondsPerDay / 2;

int Compare(std::int32_t a, std::int32_t b) { return (a > b) - (a < b); }

// `length` values from `first` on, as far as 32 bits reach.
template <typename Range>
Range Run(std::int64_t first, int length) {
  const auto clamp = [](std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
  };
  return {clamp(first), clamp(first + length - 1)};
}

// The months in a part that is made of whole months, else 0.
int MonthsIn(CKDatePart part) {
  switch (part) {
    case CKDatePart::kMonth: return 1;
    case CKDatePart::kQuarter: return 3;
    case CKDatePart::kHalfYear: return 6;
    case CKDatePart::kYear: return kMonthsPerYear;
    default: return 0;
  }
}

// A number that rises from each part to the next.
std::int32_t Ordinal(CKDay day, CKDatePart part) {
  if (part == CKDatePart::kDay) return day;
  if (part == CKDatePart::kWeek) return CKWeekNumber(day);
  if (part == CKDatePart::kFortnight) return CKTwoWeekAndDay(day).number;

  const CKDate date = CKDayToDate(day);
  if (part == CKDatePart::kHalfMonth) {
    return 2 * (date.year * kMonthsPerYear + date.month - 1) +
           (date.day > kLastDayOfFirstHalfMonth ? 1 : 0);
  }
  const int months = MonthsIn(part);
  return months == 0 ? 0 : date.year * (kMonthsPerYear / months) + (date.month - 1) / months;
}

std::int32_t Ordinal(CKSeconds seconds, CKTimePart part) {
  switch (part) {
    case CKTimePart::kSecond: return seconds;
    case CKTimePart::kMinute: return CKSecondsToMinutes(seconds);
    case CKTimePart::kHour: return CKSecondsToHours(seconds);
    case CKTimePart::kHalfDay: return seconds >= kNoon ? 1 : 0;
  }
  return 0;
}

CKDayRange HalfMonthRange(const CKDate& date) {
  const CKDayRange month = CKMonthsRange(date.year, date.month, date.month);
  const CKDay middle = CKDateToDay(date.year, date.month, kLastDayOfFirstHalfMonth);
  if (date.day <= kLastDayOfFirstHalfMonth) return {month.first, middle};
  return {middle + 1, month.last};
}

}  // namespace

int CKCompareDateParts(CKDay a, CKDay b, CKDatePart part) {
  return Compare(Ordinal(a, part), Ordinal(b, part));
}

int CKCompareTimeParts(CKSeconds a, CKSeconds b, CKTimePart part) {
  return Compare(Ordinal(a, part), Ordinal(b, part));
}

int CKCompareDateTimes(const CKDateTime& a, const CKDateTime& b, CKDateTimePart part) {
  if (part < CKDateTimePart::kSecond) {
    return CKCompareDateParts(a.day, b.day, static_cast<CKDatePart>(part));
  }
  if (part > CKDateTimePart::kHalfDay) return 0;
  if (a.day != b.day) return Compare(a.day, b.day);

  const int timePart = static_cast<int>(part) - static_cast<int>(CKDateTimePart::kSecond);
  return CKCompareTimeParts(a.seconds, b.seconds, static_cast<CKTimePart>(timePart));
}

CKDayRange CKMonthsRange(int year, int firstMonth, int lastMonth) {
  const CKDay first = CKDateToDay(year, firstMonth, 1);
  if (first == kInvalidDay) return {};
  if (lastMonth == kMonthsPerYear) return {first, CKDateToDay(year, lastMonth, 31)};
  return {first, CKDateToDay(year, lastMonth + 1, 1) - 1};
}

CKDayRange CKDatePartRange(CKDay day, CKDatePart part) {
  const std::int64_t nextDay = std::int64_t{day} + 1;
  switch (part) {
    case CKDatePart::kDay: return {day, day};
    case CKDatePart::kWeek: return Run<CKDayRange>(nextDay - CKDayOfWeek(day), kDaysPerWeek);
    case CKDatePart::kFortnight:
      return Run<CKDayRange>(nextDay - CKTwoWeekAndDay(day).day, 2 * kDaysPerWeek);
    case CKDatePart::kHalfMonth: return HalfMonthRange(CKDayToDate(day));
    default: break;
  }

  const int months = MonthsIn(part);
  if (months == 0) return {};
  const CKDate date = CKDayToDate(day);
  const int firstMonth = date.month - (date.month - 1) % months;
  return CKMonthsRange(date.year, firstMonth, firstMonth + months - 1);
}

CKSecondsRange CKTimePartRange(CKSeconds seconds, CKTimePart part) {
  switch (part) {
    case CKTimePart::kMinute:
      return Run<CKSecondsRange>(seconds - seconds % kSecondsPerMinute, kSecondsPerMinute);
    case CKTimePart::kHour:
      return Run<CKSecondsRange>(seconds - seconds % kSecondsPerHour, kSecondsPerHour);
    case CKTimePart::kHalfDay: return Run<CKSecondsRange>(seconds < kNoon ? 0 : kNoon, kNoon);
    default: return {seconds, seconds};
  }
}

}  // namespace tsdb
