#include "foundation/system/programs.h"

#include "foundation/text/kstring.h"
#include "platform/system/process.h"
#include "platform/system/windowing.h"

namespace tsdb {
namespace {

constexpr DWORD kPollMilliseconds = 40;

// False at a quit message, which is left for the thread's own loop.
bool DispatchWaitingMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

}  // namespace

bool CKRunProgram(std::u16string_view program, std::u16string_view arguments, WORD showMode,
                  bool wait) {
  // No file name holds a quote, and one here would end the name early.
  if (program.find(u'"') != std::u16string_view::npos) return false;
  KStringW command = u'"' + KStringW(program) + u"\" " + arguments;

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = showMode;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, command.GetBuffer(command.size()), nullptr, nullptr, false,
                      NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &started)) {
    return false;
  }

  while (wait && DispatchWaitingMessages()) {
    if (WaitForSingleObject(started.hProcess, kPollMilliseconds) != WAIT_TIMEOUT) break;
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

bool CKWaitWithMessages(HANDLE handle) {
  constexpr DWORD kMessageWaits = WAIT_OBJECT_0 + 1;
  while (true) {
    const DWORD result = MsgWaitForMultipleObjects(1, &handle, false, INFINITE, QS_ALLINPUT);
    if (result != kMessageWaits) return result == WAIT_OBJECT_0;
    if (!DispatchWaitingMessages()) return false;
  }
}

}  // namespace tsdb
