// The host's DbDateTime: making it, taking it apart and converting it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "foundation/dates/date_time.h"
#include "platform/types.h"
#include "tsdb/value_types.h"

constexpr bool operator==(const DbDateTime& a, const DbDateTime& b) {
  return a.day == b.day && a.seconds == b.seconds && a.nanoseconds == b.nanoseconds;
}

constexpr std::strong_ordering operator<=>(const DbDateTime& a, const DbDateTime& b) {
  if (a.day != b.day) return a.day <=> b.day;
  if (a.seconds != b.seconds) return a.seconds <=> b.seconds;
  return static_cast<std::int32_t>(a.nanoseconds) <=> static_cast<std::int32_t>(b.nanoseconds);
}

namespace tsdb {

inline constexpr DbDateTime kNoDateTime = {kDbNoDate, kDbNoTime, 0};

// A date that does not exist gives kDbNoDate. The parts of a time are added up unchecked.
DbDateTime MakeDateTime(const CKDate& date, const CKTime& time, std::uint32_t nanoseconds = 0);
void SetDate(DbDateTime& value, const CKDate& date);
void SetTime(DbDateTime& value, const CKTime& time);

// All zeros where the value has no date or no time.
CKDate GetDate(const DbDateTime& value);
CKTime GetTime(const DbDateTime& value);

// A missing date or time counts as zero. None for any other negative day.
std::optional<double> ToOleDate(const DbDateTime& value);
// To the millisecond; kNoDateTime for what is no OLE date.
DbDateTime FromOleDate(double date);

// The day of the week is left 0.
SYSTEMTIME ToSystemTime(const DbDateTime& value);
DbDateTime FromSystemTime(const SYSTEMTIME& time);

// To the local time, and to its midnight.
void SetNow(DbDateTime& value);
void SetToday(DbDateTime& value);

// The 16 bytes in which a date-time travels in the place of a DECIMAL.
struct DateTimeTransfer {
  std::uint32_t zero;
  std::int32_t day;
  std::uint32_t nanoseconds;
  std::int32_t seconds;
};

constexpr DateTimeTransfer ToTransferForm(const DbDateTime& value) {
  return {0, value.day, value.nanoseconds, value.seconds};
}

constexpr DbDateTime FromTransferForm(const DateTimeTransfer& form) {
  return {form.day, form.seconds, form.nanoseconds};
}

}  // namespace tsdb
