/*
 * Adds and subtracts fractional days on a day number with seconds of the day, and reads the local
 * clock. Each change is summed in 64 bits, then folded so that the seconds land in 0 to 86399 and
 * the day stops at the ends of its 32-bit range.
 */
#include "foundation/dates/date_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/system/clock.h"

namespace tsdb {
namespace {

template <typename Number>
CKDay ClampToDay(Number day) {
  using Limits = std::numeric_limits<CKDay>;
  return static_cast<CKDay>(std::clamp<Number>(day, Limits::min(), Limits::max()));
}

CKDateTime Normalised(std::int64_t day, std::int64_t seconds) {
  // Taking the wrapped time out first leaves an exact multiple of a day, so the division is right
  // for negatives too: (5, -90000) keeps 82800 and carries -2, giving (3, 82800).
  const CKSeconds timeOfDay = CKNormaliseSeconds(seconds);
  return {ClampToDay(day + (seconds - timeOfDay) / kSecondsPerDay), timeOfDay};
}

double InDays(const CKDateTime& moment) {
  return moment.day + static_cast<double>(moment.seconds) / kSecondsPerDay;
}

}  // namespace

void CKDateTime::Normalise() { *this = Normalised(day, seconds); }

void CKDateTime::AddDays(double days) {
  const CKDateTime step = CKSplitFractionalDay(days);
  *this = Normalised(std::int64_t{day} + step.day, std::int64_t{seconds} + step.seconds);
}

void CKDateTime::SubtractDays(double days) { AddDays(-days); }

double CKDateTime::DifferenceInDays(const CKDateTime& a, const CKDateTime& b) {
  return InDays(a) - InDays(b);
}

CKDateTime CKSplitFractionalDay(double days) {
  // NaN would pass through the clamp, and converting it to an integer is undefined.
  if (std::isnan(days)) return {};
  double whole = 0;
  const double fraction = std::modf(days, &whole);
  // -1.25 gives day -1 and -21600 seconds; the caller's normalising makes the seconds positive.
  return {ClampToDay(whole), static_cast<CKSeconds>(fraction * kSecondsPerDay)};
}

CKDate CKCurrentDate() {
  const SYSTEMTIME now = LocalTimeNow();
  return {now.wYear, now.wMonth, now.wDay};
}

CKTime CKCurrentTime() {
  const SYSTEMTIME now = LocalTimeNow();
  return {now.wHour, now.wMinute, now.wSecond};
}

CKDay CKCurrentDay() { return CKDateToDay(CKCurrentDate()); }

CKSeconds CKCurrentSeconds() {
  const CKTime now = CKCurrentTime();
  return CKTimeToSeconds(now.hours, now.minutes, now.seconds);
}

}  // namespace tsdb
