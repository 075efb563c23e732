// Weekdays and week numbers, for weeks that start on any day.
#pragma once

#include <optional>

#include "foundation/dates/calendar.h"

namespace tsdb {

// Which week is the first of its year.
enum class FLFirstWeek {
  kJanuary1 = 1,  // the one that holds 1 January
  kFourDays = 2,  // the first with at least four days in the year
  kFullWeek = 3,
};

struct FLWeekRules {
  int firstDay = 1;  // 1 for Sunday to 7 for Saturday
  FLFirstWeek firstWeek = FLFirstWeek::kJanuary1;
};

// 1 for the first day of the week, to 7.
int FLDayOfWeek(CKDay day, int firstDay);

// A day before week 1 counts in the year before. The end of December never counts in the next.
int FLWeekOfYear(CKDay day, FLWeekRules rules);

// The user's settings. None when they cannot be read.
std::optional<int> FLLocaleFirstDayOfWeek();
std::optional<FLFirstWeek> FLLocaleFirstWeekOfYear();

}  // namespace tsdb
