/*
 * Builds, splits and converts DbDateTime values, which keep the day number, the seconds since
 * midnight and the nanoseconds apart. Calendar dates and clock times enter through SetDate and
 * SetTime and leave through GetDate and GetTime, and the SYSTEMTIME conversions rest on these. OLE
 * dates work from the day number directly. A negative day or second count marks a missing half,
 * which the getters turn into zeros.
 */
#include "driver/values/date_time.h"

#include "platform/system/clock.h"
#include "query/values/ole_dates.h"

namespace tsdb {
namespace {

constexpr std::uint32_t kNanosecondsPerMillisecond = 1'000'000;
constexpr double kNanosecondsPerSecond = 1e9;

constexpr WORD ToWord(std::int64_t part) { return static_cast<WORD>(part); }

}  // namespace

DbDateTime MakeDateTime(const CKDate& date, const CKTime& time, std::uint32_t nanoseconds) {
  DbDateTime value = {.nanoseconds = nanoseconds};
  SetDate(value, date);
  SetTime(value, time);
  return value;
}

void SetDate(DbDateTime& value, const CKDate& date) { value.day = CKDateToDay(date); }

void SetTime(DbDateTime& value, const CKTime& time) {
  // 13:45:30 is stored as 46800 + 2700 + 30 = 49530.
  value.seconds = ToWord(time.hours) * kSecondsPerHour + ToWord(time.minutes) * kSecondsPerMinute +
                  ToWord(time.seconds);
}

CKDate GetDate(const DbDateTime& value) {
  return value.day < 0 ? CKDate{} : CKDayToDate(value.day);
}

CKTime GetTime(const DbDateTime& value) {
  return value.seconds < 0 ? CKTime{} : CKSecondsToTime(value.seconds);
}

std::optional<double> ToOleDate(const DbDateTime& value) {
  const std::optional<double> date = JulianDayToOleDate(value.day);
  // The marker for a missing time must not enter the sum below, so such a value ends here as its
  // bare day.
  if (!date || value.seconds == kDbNoTime) return date;
  const double seconds = value.nanoseconds / kNanosecondsPerSecond + value.seconds;
  // A plain sum would be wrong before the OLE epoch, where the fraction still counts forward from
  // midnight: -1.25 is 06:00 on day -1.
  return AddOleTime(*date, seconds / kSecondsPerDay);
}

DbDateTime FromOleDate(double date) {
  const auto split = CKSplitVariantDate(date);
  if (!split) return kNoDateTime;
  return {split->day, split->seconds, split->milliseconds * kNanosecondsPerMillisecond};
}

SYSTEMTIME ToSystemTime(const DbDateTime& value) {
  const CKDate date = GetDate(value);
  const CKTime time = GetTime(value);
  return {.wYear = ToWord(date.year),
          .wMonth = ToWord(date.month),
          .wDay = ToWord(date.day),
          .wHour = ToWord(time.hours),
          .wMinute = ToWord(time.minutes),
          .wSecond = ToWord(time.seconds),
          .wMilliseconds = ToWord(value.nanoseconds / kNanosecondsPerMillisecond)};
}

DbDateTime FromSystemTime(const SYSTEMTIME& time) {
  return MakeDateTime({time.wYear, time.wMonth, time.wDay},
                      {time.wHour, time.wMinute, time.wSecond},
                      time.wMilliseconds * kNanosecondsPerMillisecond);
}

void SetNow(DbDateTime& value) { value = FromSystemTime(LocalTimeNow()); }

// The seconds are 0 and not kDbNoTime, so the result has a time, midnight.
void SetToday(DbDateTime& value) { value = {FromSystemTime(LocalTimeNow()).day, 0, 0}; }

}  // namespace tsdb
