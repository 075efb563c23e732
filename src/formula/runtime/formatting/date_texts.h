// The four parts of a date as texts, in any of the system's calendars.
#pragma once

#include <optional>

#include "formula/core/field_formats.h"
#include "foundation/dates/calendar.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// A part that the format leaves out is empty.
struct FLDateTexts {
  KStringW year;
  KStringW month;
  KStringW day;
  KStringW weekday;
};

// In the format's calendar, whether the user's locale offers it or not. A part that the system
// cannot convert is Gregorian. None for an unknown calendar, for an unknown style where the
// calendar counts as the Gregorian one does, or when a name is missing.
std::optional<FLDateTexts> FLDateTextsOf(CKDay day, const FLDateFieldFormatInfo& format);

}  // namespace tsdb
