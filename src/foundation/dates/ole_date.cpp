#include "foundation/dates/ole_date.h"

#include <cmath>

namespace tsdb {
namespace {

// The whole days just outside 1 January 100 to 31 December 9999.
constexpr double kBeforeFirstDate = -657435;
constexpr double kAfterLastDate = kLastDay - kOleEpochDay + 1;

constexpr int kMillisecondsPerSecond = 1000;

// OLE dates are Gregorian all the way back. A date before the reform keeps its year, month and day,
// and so is read in the Julian calendar.
CKDay DayOfOleDate(int wholeDays) {
  constexpr int kDaysIn400Years = 146097;
  constexpr int kCycles = 4;  // enough to bring the year 100 past the reform
  CKDate date = CKDayToDate(kOleEpochDay + wholeDays + kCycles * kDaysIn400Years);
  date.year -= kCycles * 400;
  return CKDateToDay(date);
}

}  // namespace

std::optional<CKPreciseDateTime> CKSplitVariantDate(double date) {
  if (!(date > kBeforeFirstDate && date < kAfterLastDate)) return std::nullopt;

  double days = 0;
  double seconds = 0;
  const double timeOfDay = std::fabs(std::modf(date, &days));
  const double subsecond = std::modf(timeOfDay * kSecondsPerDay, &seconds);
  const auto milliseconds = static_cast<int>(std::lround(subsecond * kMillisecondsPerSecond));

  CKDateTime moment{DayOfOleDate(static_cast<int>(days)),
                    static_cast<CKSeconds>(seconds) + milliseconds / kMillisecondsPerSecond};
  moment.Normalise();
  return CKPreciseDateTime{moment.day, moment.seconds, milliseconds % kMillisecondsPerSecond};
}

}  // namespace tsdb
