// The locales that Linux knows. US English is complete. Of the others, which name the languages of
// resource libraries and the homes of the other calendars, only the names are known.
#pragma once

#include <string_view>

#include "platform/text/locale.h"

namespace tsdb::posix {

inline constexpr CALID kNoCalendar = 0;

struct Locale {
  LCID id;
  const char* icuName;
  std::u16string_view abbreviation;
  CALID otherCalendar = kNoCalendar;
};

struct Calendar {
  CALID id;
  const char* icuName;  // null for the Gregorian one
  std::u16string_view name;
};

// Null when unknown. The id of a bare language finds its main country.
const Locale* FindLocale(LCID id);

// The Gregorian calendar for an unknown id.
const Calendar& CalendarOf(CALID id);

// Empty for an unknown item. Only the first use of a foreign locale's names allocates.
std::u16string_view LocaleText(const Locale& locale, LCTYPE item);

// Hands out a result as the locale calls do.
int CopyLocaleResult(std::u16string_view text, char16_t* out, int capacity);

}  // namespace tsdb::posix
