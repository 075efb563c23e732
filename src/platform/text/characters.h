// Linguistic comparison, case mapping and character classes. None of these calls allocates.
// A length of -1 means "up to the terminator".
#pragma once

#include "platform/types.h"

inline constexpr DWORD NORM_IGNORECASE = 0x0001;

inline constexpr int CSTR_LESS_THAN = 1;
inline constexpr int CSTR_EQUAL = 2;
inline constexpr int CSTR_GREATER_THAN = 3;

inline constexpr DWORD CT_CTYPE1 = 1;

inline constexpr WORD C1_UPPER = 0x0001;
inline constexpr WORD C1_LOWER = 0x0002;
inline constexpr WORD C1_DIGIT = 0x0004;
inline constexpr WORD C1_SPACE = 0x0008;
inline constexpr WORD C1_PUNCT = 0x0010;
inline constexpr WORD C1_CNTRL = 0x0020;
inline constexpr WORD C1_BLANK = 0x0040;
inline constexpr WORD C1_XDIGIT = 0x0080;
inline constexpr WORD C1_ALPHA = 0x0100;
inline constexpr WORD C1_DEFINED = 0x0200;

extern "C" {

// Dictionary order: letters decide first, then accents, then case (lower first), and last the
// hyphens and apostrophes. Answers a CSTR_ value, or 0 for a null text (also an empty null one).
PLATFORM_API int WINAPI CompareStringW(LCID locale, DWORD flags, const char16_t* a, int lengthA,
                                       const char16_t* b, int lengthB);

// The same order for terminated texts, as -1, 0 or 1; the second ignores case.
PLATFORM_API int WINAPI StrCmpW(const char16_t* a, const char16_t* b);
PLATFORM_API int WINAPI StrCmpIW(const char16_t* a, const char16_t* b);

// The same order for terminated ANSI texts. It may allocate.
PLATFORM_API int WINAPI lstrcmpA(const char* a, const char* b);

// Map `length` units in place, one for one, and answer `length`.
PLATFORM_API DWORD WINAPI CharUpperBuffW(char16_t* text, DWORD length);
PLATFORM_API DWORD WINAPI CharLowerBuffW(char16_t* text, DWORD length);
PLATFORM_API DWORD WINAPI CharUpperBuffA(char* text, DWORD length);
PLATFORM_API DWORD WINAPI CharLowerBuffA(char* text, DWORD length);

// Stores the C1_ classes of each unit. `kind` is CT_CTYPE1.
PLATFORM_API BOOL WINAPI GetStringTypeW(DWORD kind, const char16_t* text, int length, WORD* types);
PLATFORM_API BOOL WINAPI GetStringTypeExW(LCID locale, DWORD kind, const char16_t* text, int length,
                                          WORD* types);

// The next character of a terminated text; stays at the terminator. Windows steps over combining
// marks as well, so a step may be longer than one unit.
PLATFORM_API char16_t* WINAPI CharNextW(const char16_t* text);
}
