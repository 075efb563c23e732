/*
 * Sends a message box to the process's sink, else to the system; null texts become empty before
 * either sees them.
 */
#include "platform/system/message_box.h"

#include "platform/system/hooks.h"

namespace tsdb {

int ShowMessageBox(HWND owner, const char16_t* text, const char16_t* caption, UINT style) {
  const MessageBoxRequest box{owner, text ? text : u"", caption ? caption : u"", style};
  MessageBoxSink* sink = ProcessHooks().boxes;
  return sink ? sink->Show(box) : ShowSystemMessageBox(box);
}

}  // namespace tsdb
