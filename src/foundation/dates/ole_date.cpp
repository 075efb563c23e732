#include "foundation/dates/ole_date.h"

#include <cmath>

#include "foundation/dates/calendar.h"
#include "platform/automation/ole_date.h"

namespace tsdb {
namespace {

// The whole days just outside 1 January 100 to 31 December 9999.
constexpr double kBeforeFirstDate = kFirstOleDate - 1;
constexpr double kAfterLastDate = kLastDay - kOleEpochDay + 1;

// Below this year the platform takes a two-digit year of the twentieth or twenty-first century.
constexpr int kFirstOleYear = 100;

constexpr int kMillisecondsPerSecond = 1000;

bool IsInRange(double date) { return date > kBeforeFirstDate && date < kAfterLastDate; }

// Only the platform names the days before the epoch; its midnight of a whole day is exact.
CKDay DayOfWholeDays(double wholeDays) {
  if (wholeDays >= 0) return kOleEpochDay + static_cast<CKDay>(wholeDays);
  SYSTEMTIME date{};
  if (!VariantTimeToSystemTime(wholeDays, &date)) return kInvalidDay;
  return CKDateToDay(date.wYear, date.wMonth, date.wDay);
}

// The whole days of a date with the seconds of its time of day. A time that rounds up to midnight
// moves on to the next OLE day before the platform names it: the midnight after 28 February 1500
// is 1 March, although the foundation's calendar has a 29th. The next day of a negative date lies
// toward zero too, for its fraction counts forward.
std::optional<CKDateTime> MomentOf(double wholeDays, CKSeconds seconds) {
  const CKSeconds fullDays = seconds / kSecondsPerDay;
  const CKDay day = DayOfWholeDays(wholeDays + fullDays);
  if (day == kInvalidDay) return std::nullopt;
  return CKDateTime{day, seconds % kSecondsPerDay};
}

}  // namespace

std::optional<CKPreciseDateTime> CKSplitVariantDate(double date) {
  if (!IsInRange(date)) return std::nullopt;

  double days = 0;
  double seconds = 0;
  const double timeOfDay = std::fabs(std::modf(date, &days));
  const double subsecond = std::modf(timeOfDay * kSecondsPerDay, &seconds);
  const auto milliseconds = static_cast<int>(std::lround(subsecond * kMillisecondsPerSecond));

  const std::optional<CKDateTime> moment =
      MomentOf(days, static_cast<CKSeconds>(seconds) + milliseconds / kMillisecondsPerSecond);
  if (!moment) return std::nullopt;
  return CKPreciseDateTime{moment->day, moment->seconds, milliseconds % kMillisecondsPerSecond};
}

std::optional<CKDateTime> CKRoundVariantDate(double date) {
  if (!IsInRange(date)) return std::nullopt;

  double days = 0;
  const double timeOfDay = std::fabs(std::modf(date, &days));
  return MomentOf(days, static_cast<CKSeconds>(std::lround(timeOfDay * kSecondsPerDay)));
}

std::optional<double> CKDayToVariantDate(CKDay day) {
  if (day < 0) return std::nullopt;
  if (day >= kOleEpochDay) return day - kOleEpochDay;

  const CKDate date = CKDayToDate(day);
  if (date.year < kFirstOleYear) return std::nullopt;
  const SYSTEMTIME midnight{.wYear = static_cast<WORD>(date.year),
                            .wMonth = static_cast<WORD>(date.month),
                            .wDay = static_cast<WORD>(date.day)};
  DATE converted = 0;
  if (!SystemTimeToVariantTime(&midnight, &converted)) return std::nullopt;
  return converted;
}

}  // namespace tsdb
