// Files and folders. A failing call leaves its reason with GetLastError.
//
// On Linux "\" and "/" both separate, letter case does not matter, drive Z: is the root of the file
// system and any other drive is a folder under the system root (see folders.h).
#pragma once

#include "platform/system/errors.h"
#include "platform/system/handles.h"
#include "platform/types.h"

inline constexpr DWORD MAX_PATH = 260;

inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;

inline constexpr DWORD FILE_SHARE_READ = 1;
inline constexpr DWORD FILE_SHARE_WRITE = 2;

inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x001;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x010;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x020;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x080;
inline constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;
inline constexpr DWORD FILE_END = 2;

struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  char16_t cFileName[MAX_PATH];
  char16_t cAlternateFileName[14];
};
static_assert(sizeof(WIN32_FIND_DATAW) == 592);

extern "C" {

// Answers INVALID_HANDLE_VALUE on failure; `security` and `model` are null. On Linux a file made
// in the temporary folder, or with FILE_ATTRIBUTE_TEMPORARY, is for its owner only.
PLATFORM_API HANDLE WINAPI CreateFileW(const char16_t* path, DWORD access, DWORD share,
                                       void* security, DWORD disposition, DWORD attributes,
                                       HANDLE model);

// `overlapped` is null. Reading at the end succeeds with no bytes.
PLATFORM_API BOOL WINAPI ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read,
                                  void* overlapped);
PLATFORM_API BOOL WINAPI WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* written,
                                   void* overlapped);
PLATFORM_API BOOL WINAPI SetFilePointerEx(HANDLE file, LONGLONG distance, LONGLONG* position,
                                          DWORD origin);
PLATFORM_API BOOL WINAPI GetFileSizeEx(HANDLE file, LONGLONG* size);
PLATFORM_API BOOL WINAPI SetEndOfFile(HANDLE file);

// An open file can be neither deleted nor moved, and a move never replaces a file.
PLATFORM_API BOOL WINAPI DeleteFileW(const char16_t* path);
PLATFORM_API BOOL WINAPI MoveFileW(const char16_t* from, const char16_t* to);
PLATFORM_API BOOL WINAPI CopyFileW(const char16_t* from, const char16_t* to, BOOL failIfExists);
PLATFORM_API BOOL WINAPI CreateDirectoryW(const char16_t* path, void* security);
PLATFORM_API BOOL WINAPI RemoveDirectoryW(const char16_t* path);
PLATFORM_API DWORD WINAPI GetFileAttributesW(const char16_t* path);

// The last part of `pattern` may hold "*" and "?". Matches come in the order of their names.
// Answers INVALID_HANDLE_VALUE when nothing matches.
PLATFORM_API HANDLE WINAPI FindFirstFileW(const char16_t* pattern, WIN32_FIND_DATAW* found);
PLATFORM_API BOOL WINAPI FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found);
PLATFORM_API BOOL WINAPI FindClose(HANDLE search);

// Both answer the length written, or the capacity needed when the path does not fit; 0 on failure.
// A full path has a drive and backslashes, and neither "." nor "..". It need not exist.
PLATFORM_API DWORD WINAPI GetFullPathNameW(const char16_t* path, DWORD capacity, char16_t* out,
                                           char16_t** filePart);
PLATFORM_API DWORD WINAPI GetLongPathNameW(const char16_t* path, char16_t* out, DWORD capacity);

PLATFORM_API BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* universal, FILETIME* local);
PLATFORM_API BOOL WINAPI FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* out);
}
