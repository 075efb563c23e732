// Windows and the clipboard. A system without windows finds none.
#pragma once

#include "platform/types.h"

namespace tsdb {

bool CKIsMdiClient(HWND window);
// Among the window's children; null when there is none.
HWND CKFindMdiClient(HWND parent);
inline bool CKHasMdiClient(HWND parent) { return CKFindMdiClient(parent) != nullptr; }

// Offers the focus along the dialog's tab order, at most once round, until a window has it.
void CKFocusNextTabItem(HWND dialog, HWND from, bool backwards);

// Registered on first use; 0 when that fails.
WORD CKHtmlClipboardFormat();
WORD CKRtfClipboardFormat();

}  // namespace tsdb
