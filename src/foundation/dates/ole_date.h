// OLE dates: days since 30 December 1899, with the time of day as the fraction. The fraction counts
// forward from midnight whatever the sign, so -1.25 is 06:00 on 29 December. They count Gregorian
// days all the way back, and a date is read as the day of the same moment: before 15 October 1582
// that is a Julian date, so -115859, the day before the reform, is 4 October 1582.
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

// The date and time whose year, month and day the platform gives for an OLE date, to the second.
// This is what a text that the platform parsed names: before the reform it is not the day of the
// same moment, but the date as it was written. None where the platform takes no calendar date.
std::optional<CKDateTime> CKNamedVariantDate(double date);

}  // namespace tsdb
