// The scalar types, calling convention and plain records that every system call shares.
// This header compiles as C.
#pragma once

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

// WINAPI is the convention of system calls and COM methods. PLATFORM_API marks a function that the
// system supplies: on Windows its own libraries, elsewhere the shared library built from posix/.
#if defined(_WIN32) && !defined(_WIN64)
#define WINAPI __attribute__((stdcall))
#else
#define WINAPI
#endif

#ifdef _WIN32
#define PLATFORM_API
#else
#define PLATFORM_API __attribute__((visibility("default")))
#endif

typedef uint8_t BYTE;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef uint16_t WORD;
typedef int32_t BOOL;
typedef int32_t INT;
typedef uint32_t UINT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef uint32_t DWORD;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef size_t SIZE_T;

typedef int32_t HRESULT;
typedef int32_t SCODE;
typedef uint32_t LCID;
typedef uint16_t LANGID;

typedef void* HANDLE;
typedef HANDLE HGLOBAL;
typedef struct OpaqueModule* HMODULE;
typedef HMODULE HINSTANCE;
typedef struct OpaqueWindow* HWND;

typedef struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
} GUID;

typedef struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;  // 0 is Sunday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
} SYSTEMTIME;

// Hundreds of nanoseconds since 1 January 1601.
typedef struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
} FILETIME;

#ifdef __cplusplus
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
#endif
