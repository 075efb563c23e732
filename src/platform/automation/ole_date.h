// OLE dates cover the years 100 to 9999 of the Gregorian calendar.
#pragma once

#include "platform/automation/types.h"
#include "platform/com/hresult.h"

// Flags of VarDateFromStr that drop the other half of what was read.
inline constexpr ULONG VAR_TIMEVALUEONLY = 0x01;
inline constexpr ULONG VAR_DATEVALUEONLY = 0x02;
// Takes the locale as it was installed, whatever the user has changed in it.
inline constexpr ULONG LOCALE_NOUSEROVERRIDE = 0x80000000;

extern "C" {
// Both work to the second and answer 0 for a date out of range. A year below 100 is taken as a
// two-digit year.
PLATFORM_API INT WINAPI SystemTimeToVariantTime(const SYSTEMTIME* time, DATE* date);
PLATFORM_API INT WINAPI VariantTimeToSystemTime(DATE date, SYSTEMTIME* time);

// Reads a date, a time or both as the locale writes them; DISP_E_TYPEMISMATCH for other text.
PLATFORM_API HRESULT WINAPI VarDateFromStr(const char16_t* text, LCID locale, ULONG flags,
                                           DATE* date);
}
