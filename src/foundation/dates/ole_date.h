// OLE dates: days since 30 December 1899, with the time of day as the fraction. The fraction counts
// forward from midnight whatever the sign, so -1.25 is 06:00 on 29 December.
//
// The platform names OLE dates in the Gregorian calendar all the way back. A date before the epoch
// crosses by its year, month and day, so 1 January 1000 is -328716 on both sides, although the
// foundation counts that date in the Julian calendar. The platform's 5 to 14 October 1582 do not
// exist here; they read as CKDateToDay reads a skipped day, ten days later. A time that rounds up
// to midnight belongs to the platform's next day, so no OLE date reads as a 29 February that only
// the Julian calendar has: the midnight after 28 February 1500 is 1 March.
#pragma once

#include <optional>

#include "foundation/dates/date_time.h"

namespace tsdb {

struct CKPreciseDateTime {
  CKDay day = 0;
  CKSeconds seconds = 0;
  int milliseconds = 0;

  bool operator==(const CKPreciseDateTime&) const = default;
};

// 1 January 100, the first date that the platform's conversions take.
inline constexpr int kFirstOleDate = -657434;

// Rounds to the millisecond. None for NaN and outside the years 100 to 9999.
std::optional<CKPreciseDateTime> CKSplitVariantDate(double date);

// Rounds to the nearest second, as the platform's calendar conversion does. None where
// CKSplitVariantDate gives none.
std::optional<CKDateTime> CKRoundVariantDate(double date);

// The OLE date of a day's midnight. Days from the epoch on are counted, without an upper bound.
// None for a negative day and for a date before the year 100.
std::optional<double> CKDayToVariantDate(CKDay day);

}  // namespace tsdb
