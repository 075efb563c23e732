// Conversion between UTF-16 and the ANSI code page, which on Linux is Windows-1252.
#pragma once

#include "platform/types.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_THREAD_ACP = 3;

extern "C" {

PLATFORM_API UINT WINAPI GetACP();

// Both answer the units written, or those needed when `capacity` is 0. A `length` of -1 converts
// the terminator too. They answer 0 for an empty source and for a result that does not fit.
PLATFORM_API int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, const char* source,
                                            int length, char16_t* out, int capacity);

// A character that the code page lacks becomes `*defaultChar`, or "?" where that is null.
PLATFORM_API int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, const char16_t* source,
                                            int length, char* out, int capacity,
                                            const char* defaultChar, BOOL* usedDefault);

// Whether the byte starts a two-byte character of the ANSI code page.
PLATFORM_API BOOL WINAPI IsDBCSLeadByte(BYTE byte);

// The next character of a terminated ANSI text; stays at the terminator.
PLATFORM_API char* WINAPI CharNextA(const char* text);
}
