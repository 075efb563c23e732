// Profile files: "key=value" lines in the ANSI code page under "[section]" headings. Names are
// compared without regard to case. A file name without a folder lies in the Windows folder.
#pragma once

#include "platform/types.h"

extern "C" {

// Copies the value, without surrounding blanks or quotes, or else `fallback` (null: empty), cut to
// fit. Answers the length copied.
PLATFORM_API DWORD WINAPI GetPrivateProfileStringW(const char16_t* section, const char16_t* key,
                                                   const char16_t* fallback, char16_t* out,
                                                   DWORD capacity, const char16_t* file);

// The number that the value starts with, 0 if it starts with none, `fallback` without a value.
PLATFORM_API UINT WINAPI GetPrivateProfileIntW(const char16_t* section, const char16_t* key,
                                               INT fallback, const char16_t* file);

// A null value removes the key.
PLATFORM_API BOOL WINAPI WritePrivateProfileStringW(const char16_t* section, const char16_t* key,
                                                    const char16_t* value, const char16_t* file);

// The same for "win.ini".
PLATFORM_API DWORD WINAPI GetProfileStringW(const char16_t* section, const char16_t* key,
                                            const char16_t* fallback, char16_t* out,
                                            DWORD capacity);
PLATFORM_API UINT WINAPI GetProfileIntW(const char16_t* section, const char16_t* key, INT fallback);
}
