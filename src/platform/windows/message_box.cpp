#include "platform/system/message_box.h"

#include "platform/system/windowing.h"

extern "C" {
int WINAPI MessageBoxW(HWND owner, const char16_t* text, const char16_t* caption, UINT style);
HWND WINAPI GetLastActivePopup(HWND window);
}

int tsdb::ShowSystemMessageBox(const MessageBoxRequest& box) {
  const HWND active = GetActiveWindow();
  const HWND owner = box.owner ? box.owner : active ? GetLastActivePopup(active) : nullptr;
  return MessageBoxW(owner, box.text, box.caption, owner ? box.style : box.style | MB_TASKMODAL);
}
