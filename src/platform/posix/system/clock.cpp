// The clock and the times of files.

#include "platform/system/clock.h"

#include "platform/posix/system/file_time.h"
#include "platform/posix/system_call.h"
#include "platform/system/files.h"

namespace tsdb::posix {
namespace {

// A FILETIME counts ticks of 100 ns from the start of 1601, a timespec seconds from 1970.
constexpr uint64_t kTicksPerSecond = 10'000'000;
constexpr uint64_t kTicksPerMillisecond = kTicksPerSecond / 1000;
constexpr long kNanosecondsPerTick = 100;
constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;

uint64_t Ticks(const FILETIME& time) {
  // The high half is widened before the shift, which would otherwise lose its bits.
  return uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
}

FILETIME FromTicks(uint64_t ticks) {
  return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

}  // namespace

FILETIME ToFileTime(const timespec& time) {
  // Times before 1970 work as well: a tv_sec of -1 wraps as unsigned, and the sum wraps back to
  // 11'644'473'599.
  const uint64_t seconds = static_cast<uint64_t>(time.tv_sec) + kSecondsFrom1601To1970;
  return FromTicks(seconds * kTicksPerSecond + time.tv_nsec / kNanosecondsPerTick);
}

}  // namespace tsdb::posix

using namespace tsdb::posix;

// As on Windows, today's distance from universal time applies to every date.
BOOL FileTimeToLocalFileTime(const FILETIME* universal, FILETIME* local) {
  const time_t now = time(nullptr);
  tm parts{};
  // This fills tm_gmtoff with the seconds east of universal time. A negative offset wraps in the
  // unsigned product and the sum wraps back, so -3600 takes one hour off.
  localtime_r(&now, &parts);
  *local = FromTicks(Ticks(*universal) + parts.tm_gmtoff * kTicksPerSecond);
  return true;
}

BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* out) {
  const uint64_t ticks = Ticks(*time);
  const time_t seconds = static_cast<time_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970;
  tm parts{};
  // Ticks with the top bit set are refused.
  if (ticks > INT64_MAX || !gmtime_r(&seconds, &parts)) return Fail(ERROR_INVALID_PARAMETER);

  // A tm counts years from 1900 and months from 0, a SYSTEMTIME years in full and months from 1.
  // The ticks left over from the second become milliseconds: 1'234'567 gives 123.
  const auto word = [](auto value) { return static_cast<WORD>(value); };
  *out = {word(parts.tm_year + 1900), word(parts.tm_mon + 1),
          word(parts.tm_wday),        word(parts.tm_mday),
          word(parts.tm_hour),        word(parts.tm_min),
          word(parts.tm_sec),         word(ticks % kTicksPerSecond / kTicksPerMillisecond)};
  return true;
}

SYSTEMTIME tsdb::ReadSystemClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  FILETIME time = ToFileTime(now);
  // One variable can be both input and output here, because the input is read in full before the
  // result is stored.
  FileTimeToLocalFileTime(&time, &time);
  SYSTEMTIME local{};
  FileTimeToSystemTime(&time, &local);
  return local;
}
