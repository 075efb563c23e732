// The system's event log. On Linux events go to syslog, and only the local machine has a log.
#pragma once

#include "platform/types.h"

inline constexpr WORD EVENTLOG_ERROR_TYPE = 1;
inline constexpr WORD EVENTLOG_WARNING_TYPE = 2;
inline constexpr WORD EVENTLOG_INFORMATION_TYPE = 4;

extern "C" {

// Null on failure. A null `server` is the local machine.
PLATFORM_API HANDLE WINAPI RegisterEventSourceA(const char* server, const char* source);
PLATFORM_API BOOL WINAPI DeregisterEventSource(HANDLE log);
PLATFORM_API BOOL WINAPI ReportEventA(HANDLE log, WORD type, WORD category, DWORD eventId,
                                      void* userId, WORD stringCount, DWORD dataSize,
                                      const char* const* strings, const void* data);
}
