// Locale information, date and time pictures, and calendars. On Linux the user's locale is US
// English, whatever the process's C locale is.
#pragma once

#include "platform/types.h"

using LCTYPE = DWORD;
using CALID = DWORD;
using CALTYPE = DWORD;

inline constexpr LCTYPE LOCALE_SABBREVLANGNAME = 0x03;
inline constexpr LCTYPE LOCALE_SDECIMAL = 0x0E;
inline constexpr LCTYPE LOCALE_STHOUSAND = 0x0F;
inline constexpr LCTYPE LOCALE_SCURRENCY = 0x14;
inline constexpr LCTYPE LOCALE_SDATE = 0x1D;
inline constexpr LCTYPE LOCALE_STIME = 0x1E;
inline constexpr LCTYPE LOCALE_SSHORTDATE = 0x1F;
inline constexpr LCTYPE LOCALE_SLONGDATE = 0x20;
inline constexpr LCTYPE LOCALE_S1159 = 0x28;
inline constexpr LCTYPE LOCALE_S2359 = 0x29;
inline constexpr LCTYPE LOCALE_SDAYNAME1 = 0x2A;          // Monday; the other six follow
inline constexpr LCTYPE LOCALE_SABBREVDAYNAME1 = 0x31;    // likewise
inline constexpr LCTYPE LOCALE_SMONTHNAME1 = 0x38;        // January; the other eleven follow
inline constexpr LCTYPE LOCALE_SABBREVMONTHNAME1 = 0x44;  // likewise
inline constexpr LCTYPE LOCALE_STIMEFORMAT = 0x1003;
inline constexpr LCTYPE LOCALE_IFIRSTDAYOFWEEK = 0x100C;   // "0" Monday to "6" Sunday
inline constexpr LCTYPE LOCALE_IFIRSTWEEKOFYEAR = 0x100D;  // "0" 1 January, "1" full, "2" four days

inline constexpr DWORD DATE_SHORTDATE = 0x01;
inline constexpr DWORD DATE_LONGDATE = 0x02;
inline constexpr DWORD DATE_USE_ALT_CALENDAR = 0x04;

inline constexpr CALID CAL_GREGORIAN = 1;
inline constexpr CALID CAL_GREGORIAN_US = 2;
inline constexpr CALID CAL_JAPAN = 3;
inline constexpr CALID CAL_TAIWAN = 4;
inline constexpr CALID CAL_KOREA = 5;
inline constexpr CALID CAL_HIJRI = 6;
inline constexpr CALID CAL_THAI = 7;
inline constexpr CALID CAL_HEBREW = 8;
inline constexpr CALID ENUM_ALL_CALENDARS = 0xFFFFFFFF;

inline constexpr CALTYPE CAL_ICALINTVALUE = 1;
inline constexpr CALTYPE CAL_SCALNAME = 2;

// Answers false to end the enumeration.
using CALINFO_ENUMPROCW = BOOL(WINAPI*)(char16_t* text);

extern "C" {

PLATFORM_API LCID WINAPI GetUserDefaultLCID();
PLATFORM_API LANGID WINAPI GetUserDefaultLangID();

// The next three answer the units written, terminator included, or those needed when `capacity` is
// 0. They answer 0 for an unknown locale or item, an invalid value and a text that does not fit.
PLATFORM_API int WINAPI GetLocaleInfoW(LCID locale, LCTYPE item, char16_t* out, int capacity);

// A picture holds d to dddd, M to MMMM, y to yyyy, gg and 'quoted text'. Without one the locale's
// short or long form is used.
PLATFORM_API int WINAPI GetDateFormatW(LCID locale, DWORD flags, const SYSTEMTIME* date,
                                       const char16_t* picture, char16_t* out, int capacity);

// A picture holds h, H, m, s and t, single or doubled. Without one the locale's form is used.
PLATFORM_API int WINAPI GetTimeFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time,
                                       const char16_t* picture, char16_t* out, int capacity);

// Hands `item` of each calendar that the locale offers to `callback`.
PLATFORM_API BOOL WINAPI EnumCalendarInfoW(CALINFO_ENUMPROCW callback, LCID locale, CALID calendar,
                                           CALTYPE item);
}
