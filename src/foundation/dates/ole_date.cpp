#include "foundation/dates/ole_date.h"

#include <cmath>

namespace tsdb {
namespace {

// The whole days just outside 1 January 100 to 31 December 9999.
constexpr double kBeforeFirstDate = kFirstOleDate - 1;
constexpr double kAfterLastDate = kLastDay - kOleEpochDay + 1;

constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

std::optional<CKPreciseDateTime> CKSplitVariantDate(double date) {
  if (!(date > kBeforeFirstDate && date < kAfterLastDate)) return std::nullopt;

  double days = 0;
  double seconds = 0;
  const double timeOfDay = std::fabs(std::modf(date, &days));
  const double subsecond = std::modf(timeOfDay * kSecondsPerDay, &seconds);
  const auto milliseconds = static_cast<int>(std::lround(subsecond * kMillisecondsPerSecond));

  CKDateTime moment{kOleEpochDay + static_cast<CKDay>(days),
                    static_cast<CKSeconds>(seconds) + milliseconds / kMillisecondsPerSecond};
  moment.Normalise();
  return CKPreciseDateTime{moment.day, moment.seconds, milliseconds % kMillisecondsPerSecond};
}

}  // namespace tsdb
