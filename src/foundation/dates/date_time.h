// A moment as a day number and the seconds of that day, and the moment it is now.
#pragma once

#include <compare>

#include "foundation/dates/calendar.h"
#include "foundation/dates/time_of_day.h"

namespace tsdb {

// Arithmetic stops at the ends of the 32-bit day range; it never wraps.
struct CKDateTime {
  CKDay day = 0;
  CKSeconds seconds = 0;

  // Carries whole days out of the seconds: (10, -1) becomes (9, 86399).
  void Normalise();

  // Move by `days` as CKSplitFractionalDay splits it, and normalise.
  void AddDays(double days);
  void SubtractDays(double days);

  // a - b.
  static double DifferenceInDays(const CKDateTime& a, const CKDateTime& b);

  auto operator<=>(const CKDateTime&) const = default;
};

// Whole days and seconds, both cut toward zero and both with the sign of `days`. NaN gives 0.
CKDateTime CKSplitFractionalDay(double days);

// The system clock, in local time.
CKDate CKCurrentDate();
CKTime CKCurrentTime();
CKDay CKCurrentDay();
CKSeconds CKCurrentSeconds();

}  // namespace tsdb
