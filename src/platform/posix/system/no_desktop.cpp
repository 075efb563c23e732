// The answers of a system that has no windows, no screen and no resources.

#include <optional>
#include <utility>

#include "platform/posix/system_call.h"
#include "platform/system/graphics.h"
#include "platform/system/process.h"
#include "platform/system/windowing.h"

using namespace tsdb::posix;

namespace {

// The one message a thread can have waiting. A second PostQuitMessage before it is fetched
// replaces the code.
thread_local std::optional<int> postedQuitCode;
thread_local HCURSOR currentCursor = nullptr;

// A COLORREF keeps red in its lowest byte and blue in its third, so 0x800000 is dark blue.
constexpr struct {
  int index;
  COLORREF colour;
} kClassicColours[] = {
    {COLOR_WINDOW, 0xFFFFFF},        {COLOR_WINDOWTEXT, 0x000000},   {COLOR_HIGHLIGHT, 0x800000},
    {COLOR_HIGHLIGHTTEXT, 0xFFFFFF}, {COLOR_BTNFACE, 0xC0C0C0},      {COLOR_BTNSHADOW, 0x808080},
    {COLOR_BTNTEXT, 0x000000},       {COLOR_BTNHIGHLIGHT, 0xFFFFFF},
};

}  // namespace

HWND GetActiveWindow() { return nullptr; }
HWND GetFocus() { return nullptr; }
// Having no focus is a plain answer, but a call that is given a window fails, since no window
// handle can be valid.
HWND SetFocus(HWND) { return Fail<HWND>(ERROR_INVALID_WINDOW_HANDLE); }
HWND GetWindow(HWND, UINT) { return Fail<HWND>(ERROR_INVALID_WINDOW_HANDLE); }
HWND GetNextDlgTabItem(HWND, HWND, BOOL) { return Fail<HWND>(ERROR_INVALID_WINDOW_HANDLE); }
int GetClassNameW(HWND, char16_t*, int) { return Fail(ERROR_INVALID_WINDOW_HANDLE); }
int GetSystemMetrics(int) { return 0; }

void PostQuitMessage(int code) { postedQuitCode = code; }

BOOL PeekMessageW(MSG* message, HWND, UINT, UINT, UINT flags) {
  // Only the quit message can turn up, so the window and the range of messages play no part.
  // Without PM_REMOVE it stays for the next call.
  if (!postedQuitCode) return false;
  *message = {nullptr, WM_QUIT, static_cast<uintptr_t>(*postedQuitCode)};
  if (flags & PM_REMOVE) postedQuitCode.reset();
  return true;
}

BOOL GetMessageW(MSG* message, HWND window, UINT first, UINT last) {
  // 0 stands for the quit message and ends the caller's loop. With none posted there is nothing to
  // wait for, as only this thread could post it, so the call fails with -1 at once.
  if (PeekMessageW(message, window, first, last, PM_REMOVE)) return 0;
  return Fail(ERROR_INVALID_WINDOW_HANDLE, -1);
}

BOOL TranslateMessage(const MSG*) { return false; }
intptr_t DispatchMessageW(const MSG*) { return 0; }

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL, DWORD milliseconds,
                                DWORD) {
  if (count > 1) return Fail(ERROR_INVALID_PARAMETER, WAIT_FAILED);
  // While a quit message is pending the handle is only polled, because the wait is over either
  // way.
  const DWORD result =
      count == 1 ? WaitForSingleObject(*handles, postedQuitCode ? 0 : milliseconds) : WAIT_TIMEOUT;
  // The index after the last handle stands for a message: WAIT_OBJECT_0 + 1 with one handle,
  // WAIT_OBJECT_0 with none. A signalled handle is reported ahead of the message.
  return result == WAIT_TIMEOUT && postedQuitCode ? WAIT_OBJECT_0 + count : result;
}

// A standard cursor is known by its number alone.
HCURSOR LoadCursorW(HINSTANCE module, const char16_t* name) {
  // The pointer carries the number itself and must never be read through. A module has no cursors
  // to offer, so asking one gives null.
  return module ? nullptr : reinterpret_cast<HCURSOR>(const_cast<char16_t*>(name));
}

// Hands back the previous cursor, which lets a caller restore it later. Each thread has its own.
HCURSOR SetCursor(HCURSOR cursor) { return std::exchange(currentCursor, cursor); }

COLORREF GetSysColor(int index) {
  for (const auto& row : kClassicColours) {
    if (row.index == index) return row.colour;
  }
  // An index without a row gives black, which callers cannot tell from a real black such as
  // COLOR_WINDOWTEXT.
  return 0;
}

// From here on the calls fail by their result alone and leave the last error as it was.
HRSRC FindResourceW(HMODULE, const char16_t*, const char16_t*) { return nullptr; }
HGLOBAL LoadResource(HMODULE, HRSRC) { return nullptr; }
void* LockResource(HGLOBAL) { return nullptr; }
DWORD SizeofResource(HMODULE, HRSRC) { return 0; }

HDC GetDC(HWND) { return nullptr; }
int ReleaseDC(HWND, HDC) { return 0; }
int GetDeviceCaps(HDC, int) { return 0; }
HGDIOBJ GetStockObject(int) { return nullptr; }
int GetObjectW(HGDIOBJ, int, void*) { return 0; }
BOOL DeleteObject(HGDIOBJ) { return false; }

HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER*, DWORD, const void*, const void*, UINT) {
  return nullptr;
}
