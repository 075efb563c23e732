#include "foundation/dates/ole_date.h"

#include <cmath>

#include "foundation/dates/calendar.h"
#include "foundation/dates/time_of_day.h"
#include "platform/automation/ole_date.h"

namespace tsdb {
namespace {

// The whole days just outside 1 January 100 to 31 December 9999.
constexpr double kBeforeFirstDate = kFirstOleDate - 1;
constexpr double kAfterLastDate = kLastDay - kOleEpochDay + 1;

constexpr int kMillisecondsPerSecond = 1000;

bool IsInRange(double date) { return date > kBeforeFirstDate && date < kAfterLastDate; }

// The whole days of a date with the seconds of its time of day, a full day carried into the next.
CKDateTime MomentOf(double wholeDays, CKSeconds seconds) {
  CKDateTime moment{kOleEpochDay + static_cast<CKDay>(wholeDays), seconds};
  moment.Normalise();
  return moment;
}

}  // namespace

std::optional<CKPreciseDateTime> CKSplitVariantDate(double date) {
  if (!IsInRange(date)) return std::nullopt;

  double days = 0;
  double seconds = 0;
  const double timeOfDay = std::fabs(std::modf(date, &days));
  const double subsecond = std::modf(timeOfDay * kSecondsPerDay, &seconds);
  const auto milliseconds = static_cast<int>(std::lround(subsecond * kMillisecondsPerSecond));

  const CKDateTime moment =
      MomentOf(days, static_cast<CKSeconds>(seconds) + milliseconds / kMillisecondsPerSecond);
  return CKPreciseDateTime{moment.day, moment.seconds, milliseconds % kMillisecondsPerSecond};
}

std::optional<CKDateTime> CKRoundVariantDate(double date) {
  if (!IsInRange(date)) return std::nullopt;

  double days = 0;
  const double timeOfDay = std::fabs(std::modf(date, &days));
  return MomentOf(days, static_cast<CKSeconds>(std::lround(timeOfDay * kSecondsPerDay)));
}

std::optional<CKDateTime> CKNamedVariantDate(double date) {
  SYSTEMTIME time{};
  if (!VariantTimeToSystemTime(date, &time)) return std::nullopt;
  return CKDateTime{CKDateToDay(time.wYear, time.wMonth, time.wDay),
                    CKTimeToSeconds(time.wHour, time.wMinute, time.wSecond)};
}

}  // namespace tsdb
