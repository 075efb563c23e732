// Times as seconds of the day.
#pragma once

#include <cstdint>

namespace tsdb {

// Seconds since midnight: 0 to 86399 when normalised.
using CKSeconds = std::int32_t;

inline constexpr CKSeconds kInvalidSeconds = -1;
inline constexpr CKSeconds kSecondsPerMinute = 60;
inline constexpr CKSeconds kSecondsPerHour = 3600;
inline constexpr CKSeconds kSecondsPerDay = 86400;

struct CKTime {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

  bool operator==(const CKTime&) const = default;
};

// kInvalidSeconds for a time outside 0:00:00 to 23:59:59.
constexpr CKSeconds CKTimeToSeconds(int hours, int minutes, int seconds) {
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
    return kInvalidSeconds;
  }
  return hours * kSecondsPerHour + minutes * kSecondsPerMinute + seconds;
}

constexpr int CKSecondsToHours(CKSeconds seconds) { return seconds / kSecondsPerHour; }

// All the minutes since midnight, not the minute of the hour.
constexpr int CKSecondsToMinutes(CKSeconds seconds) { return seconds / kSecondsPerMinute; }

constexpr CKTime CKSecondsToTime(CKSeconds seconds) {
  return {CKSecondsToHours(seconds), CKSecondsToMinutes(seconds) % 60, seconds % kSecondsPerMinute};
}

// Wraps around midnight in either direction: -1 gives 86399.
[[nodiscard]] constexpr CKSeconds CKNormaliseSeconds(std::int64_t seconds) {
  return static_cast<CKSeconds>((seconds % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay);
}

}  // namespace tsdb
