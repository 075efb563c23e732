// Windows, their messages, the cursor and the clipboard. Linux has no windows: it finds none, and
// the only message a thread can get is the quit message that it posted itself.
#pragma once

#include "platform/types.h"

using HCURSOR = struct OpaqueCursor*;

inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_CHILD = 5;

inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT PM_NOREMOVE = 0;
inline constexpr UINT PM_REMOVE = 1;
inline constexpr DWORD QS_ALLINPUT = 0x00FF;

inline constexpr int SM_DBCSENABLED = 42;

#define IDC_WAIT (reinterpret_cast<const char16_t*>(uintptr_t{32514}))

struct MSG {
  HWND hwnd;
  UINT message;
  uintptr_t wParam;
  intptr_t lParam;
  DWORD time;
  LONG x, y;
};

extern "C" {

PLATFORM_API HWND WINAPI GetActiveWindow();
PLATFORM_API HWND WINAPI GetWindow(HWND window, UINT relation);
PLATFORM_API int WINAPI GetClassNameW(HWND window, char16_t* out, int capacity);
PLATFORM_API HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND from, BOOL backwards);
PLATFORM_API HWND WINAPI GetFocus();
PLATFORM_API HWND WINAPI SetFocus(HWND window);
PLATFORM_API int WINAPI GetSystemMetrics(int metric);

// Answers 0 for the quit message and -1 on failure; Linux fails where it would wait for ever.
PLATFORM_API BOOL WINAPI GetMessageW(MSG* message, HWND window, UINT first, UINT last);
PLATFORM_API BOOL WINAPI PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT flags);
PLATFORM_API BOOL WINAPI TranslateMessage(const MSG* message);
PLATFORM_API intptr_t WINAPI DispatchMessageW(const MSG* message);
PLATFORM_API void WINAPI PostQuitMessage(int code);

// As WaitForSingleObject for at most one handle; WAIT_OBJECT_0 + `count` when a message waits.
PLATFORM_API DWORD WINAPI MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL all,
                                                    DWORD milliseconds, DWORD messageKinds);

PLATFORM_API HCURSOR WINAPI LoadCursorW(HINSTANCE module, const char16_t* name);

// Answers the previous cursor.
PLATFORM_API HCURSOR WINAPI SetCursor(HCURSOR cursor);

// The same number, from 0xC000 up, for the same name; 0 on failure.
PLATFORM_API UINT WINAPI RegisterClipboardFormatW(const char16_t* name);
}
