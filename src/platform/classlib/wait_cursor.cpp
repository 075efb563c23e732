#include "platform/classlib/wait_cursor.h"

#include "platform/system/hooks.h"

namespace tsdb {

CWaitCursor::CWaitCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {
  ++ProcessHooks().waitCursorsShown;
  ++ProcessHooks().waitCursorDepth;
}

CWaitCursor::~CWaitCursor() {
  SetCursor(previous_);
  --ProcessHooks().waitCursorDepth;
}

}  // namespace tsdb
