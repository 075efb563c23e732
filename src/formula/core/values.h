// How the formula engine holds values, in parse trees, byte code, cells and buffers alike.
//
// Numbers and currency are doubles scaled by kNumberScale. Dates are day numbers, times seconds of
// the day, and either is -1 when it is null.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/dates/date_time.h"

namespace tsdb {

inline constexpr double kNumberScale = 100;

inline constexpr CKDay kNullDate = kInvalidDay;
inline constexpr CKSeconds kNullTime = kInvalidSeconds;
inline constexpr CKDateTime kNullDateTime = {kNullDate, kNullTime};

// Every date that a formula computes must lie in the years 1 to 9999.
constexpr bool FLIsYearInRange(std::int64_t year) { return year >= 1 && year <= 9999; }
constexpr bool FLIsDayInRange(std::int64_t day) {
  constexpr CKDay kFirstDay = 1721423;
  return day >= kFirstDay && day <= kLastDay;
}

inline constexpr std::size_t kMaxStringLength = 65534;
// The bytes of the longest string with its terminator.
inline constexpr std::int32_t kMaxStringSize = (kMaxStringLength + 1) * sizeof(char16_t);
inline constexpr std::size_t kMaxArraySize = 1000;

// What a range says of its two bounds. An absent bound still holds a value, which means nothing.
using FLRangeBits = std::uint8_t;
inline constexpr FLRangeBits kUpperIncluded = 1;
inline constexpr FLRangeBits kLowerIncluded = 2;
inline constexpr FLRangeBits kBothIncluded = kUpperIncluded | kLowerIncluded;
inline constexpr FLRangeBits kNoUpperBound = 4;
inline constexpr FLRangeBits kNoLowerBound = 8;

// The bits of a range whose two bounds have changed places.
constexpr FLRangeBits FLSwapIncludedBits(FLRangeBits bits) {
  return (bits & ~kBothIncluded) | (bits & kUpperIncluded ? kLowerIncluded : 0) |
         (bits & kLowerIncluded ? kUpperIncluded : 0);
}

}  // namespace tsdb
