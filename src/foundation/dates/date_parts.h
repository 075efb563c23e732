// Comparing days and times by the week, month, hour ... that they fall in.
#pragma once

#include "foundation/dates/date_time.h"

namespace tsdb {

enum class CKDatePart : int {
  kDay = 0,
  kWeek = 1,
  kFortnight = 2,
  kHalfMonth = 3,
  kMonth = 4,
  kQuarter = 5,
  kHalfYear = 6,
  kYear = 7,
};

enum class CKTimePart : int { kSecond = 0, kMinute = 1, kHour = 2, kHalfDay = 3 };

// The date parts, then the time parts.
enum class CKDateTimePart : int {
  kDay = 0,
  kWeek = 1,
  kFortnight = 2,
  kHalfMonth = 3,
  kMonth = 4,
  kQuarter = 5,
  kHalfYear = 6,
  kYear = 7,
  kSecond = 8,
  kMinute = 9,
  kHour = 10,
  kHalfDay = 11,
};

// Both ends are included.
struct CKDayRange {
  CKDay first = kInvalidDay;
  CKDay last = kInvalidDay;

  bool operator==(const CKDayRange&) const = default;
};

struct CKSecondsRange {
  CKSeconds first = 0;
  CKSeconds last = 0;

  bool operator==(const CKSecondsRange&) const = default;
};

// -1, 0 or 1 as `a` lies in an earlier, the same or a later part than `b`; 0 for an unknown part.
int CKCompareDateParts(CKDay a, CKDay b, CKDatePart part);
int CKCompareTimeParts(CKSeconds a, CKSeconds b, CKTimePart part);
int CKCompareDateTimes(const CKDateTime& a, const CKDateTime& b, CKDateTimePart part);

inline bool CKDatePartsEqual(CKDay a, CKDay b, CKDatePart part) {
  return CKCompareDateParts(a, b, part) == 0;
}
inline bool CKDatePartsLess(CKDay a, CKDay b, CKDatePart part) {
  return CKCompareDateParts(a, b, part) < 0;
}

// The part that holds `day`; weeks start on Sunday. Two invalid days for an unknown part.
CKDayRange CKDatePartRange(CKDay day, CKDatePart part);

// The part that holds `seconds`; that second alone for an unknown part.
CKSecondsRange CKTimePartRange(CKSeconds seconds, CKTimePart part);

// From the first day of `firstMonth` to the last of `lastMonth` (1 to 12) of one year.
CKDayRange CKMonthsRange(int year, int firstMonth, int lastMonth);

}  // namespace tsdb
