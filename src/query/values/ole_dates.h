// Day numbers and seconds of the day as OLE dates, and back.
#pragma once

#include <optional>

#include "foundation/dates/ole_date.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// The OLE date of the day's year, month and day. 0.0 for kInvalidDay and for a day before the year
// 100; none for any other negative day.
std::optional<double> JulianDayToOleDate(CKDay day);

// 0.0 for kInvalidSeconds.
double SecondsToOleTime(CKSeconds seconds);

// Adds a fraction of a day to a whole OLE date: away from zero, so -1 and 0.25 give -1.25.
constexpr double AddOleTime(double date, double time) {
  return date < 0 ? date - time : date + time;
}

std::optional<double> DayAndSecondsToOleDate(CKDay day, CKSeconds seconds);

// These answer none for a date that is not finite or lies outside the years 100 to 9999.
inline std::optional<CKPreciseDateTime> OleDateToDayAndMilliseconds(double date) {
  return CKSplitVariantDate(date);
}
std::optional<CKDateTime> OleDateToDayAndSeconds(double date);
std::optional<CKDay> OleDateToDay(double date);
std::optional<CKSeconds> OleDateToSeconds(double date);

// "2000/01/01 12:30:15.50"; empty for what is no date.
KStringW FormatOleDateTime(double date);

}  // namespace tsdb
