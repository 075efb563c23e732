// The process, its threads and environment, the system's version, and starting programs.
#pragma once

#include "platform/system/handles.h"
#include "platform/types.h"

inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

inline constexpr DWORD NORMAL_PRIORITY_CLASS = 0x20;
inline constexpr DWORD STARTF_USESHOWWINDOW = 1;

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

struct OSVERSIONINFOW {
  DWORD dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
  DWORD dwMajorVersion = 0;
  DWORD dwMinorVersion = 0;
  DWORD dwBuildNumber = 0;
  DWORD dwPlatformId = 0;
  char16_t szCSDVersion[128] = {};
};

struct STARTUPINFOW {
  DWORD cb;
  char16_t* lpReserved;
  char16_t* lpDesktop;
  char16_t* lpTitle;
  DWORD dwX, dwY, dwXSize, dwYSize, dwXCountChars, dwYCountChars;
  DWORD dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  BYTE* lpReserved2;
  HANDLE hStdInput, hStdOutput, hStdError;
};

// The caller closes both handles.
struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};

extern "C" {

PLATFORM_API DWORD WINAPI GetCurrentThreadId();
PLATFORM_API DWORD WINAPI GetCurrentProcessId();
[[noreturn]] PLATFORM_API void WINAPI ExitProcess(UINT code);

// Linux answers as a current member of the NT family.
PLATFORM_API BOOL WINAPI GetVersionExW(OSVERSIONINFOW* version);

// Answers the length written, the capacity needed when the value does not fit, or 0 when it is not
// set. The entries of PATH are separated by ";" on every system.
PLATFORM_API DWORD WINAPI GetEnvironmentVariableW(const char16_t* name, char16_t* out,
                                                  DWORD capacity);

// A null value removes the variable.
PLATFORM_API BOOL WINAPI SetEnvironmentVariableW(const char16_t* name, const char16_t* value);

// Starts the program that the first word of `commandLine` names; no shell takes part. Every
// pointer but `commandLine`, `startup` and `started` is null.
PLATFORM_API BOOL WINAPI CreateProcessW(const char16_t* program, char16_t* commandLine,
                                        void* processSecurity, void* threadSecurity,
                                        BOOL inheritHandles, DWORD flags, void* environment,
                                        const char16_t* folder, STARTUPINFOW* startup,
                                        PROCESS_INFORMATION* started);

// Waits for a started program to end.
PLATFORM_API DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds);
}
