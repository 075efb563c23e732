// The names of months and of the days of the week, as a locale has them.
#pragma once

#include <optional>

#include "foundation/system/locale.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// None for a month outside 1 to 12, and when the locale has no such name.
std::optional<KStringW> FLMonthName(int month, bool abbreviated,
                                    LCID locale = CKUserDefaultLocale());

// The same for a day of the week, from 1 for Sunday to 7 for Saturday.
std::optional<KStringW> FLWeekdayName(int dayOfWeek, bool abbreviated,
                                      LCID locale = CKUserDefaultLocale());

}  // namespace tsdb
