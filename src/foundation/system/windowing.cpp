#include "foundation/system/windowing.h"

#include <iterator>

#include "foundation/text/compare.h"
#include "platform/system/windowing.h"

namespace tsdb {

bool CKIsMdiClient(HWND window) {
  char16_t className[32] = {};
  return GetClassNameW(window, className, std::size(className)) > 0 &&
         CKEqualNoCase(className, u"MDICLIENT");
}

HWND CKFindMdiClient(HWND parent) {
  HWND child = GetWindow(parent, GW_CHILD);
  while (child && !CKIsMdiClient(child)) child = GetWindow(child, GW_HWNDNEXT);
  return child;
}

void CKFocusNextTabItem(HWND dialog, HWND from, bool backwards) {
  const HWND first = GetNextDlgTabItem(dialog, from, backwards);
  for (HWND item = first; item;) {
    SetFocus(item);
    if (GetFocus()) return;
    item = GetNextDlgTabItem(dialog, item, backwards);
    if (item == first) return;
  }
}

WORD CKHtmlClipboardFormat() {
  static const auto format = static_cast<WORD>(RegisterClipboardFormatW(u"HTML Format"));
  return format;
}

WORD CKRtfClipboardFormat() {
  static const auto format = static_cast<WORD>(RegisterClipboardFormatW(u"Rich Text Format"));
  return format;
}

}  // namespace tsdb
