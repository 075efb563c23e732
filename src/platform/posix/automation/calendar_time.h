#pragma once

#include <optional>

#include "platform/automation/types.h"

namespace tsdb {

// Whether the value lies in the years 100 to 9999.
constexpr bool IsOleDate(double value) { return value > -657435 && value < 2958466; }

// The OLE day of a real calendar date. A year below 100 lies between 1950 and 2049.
std::optional<int> OleDayOf(int year, int month, int day);

// None when a part is out of range.
std::optional<int> SecondOfDay(int hour, int minute, int second);

DATE JoinOleDate(int day, int secondOfDay);

}  // namespace tsdb
