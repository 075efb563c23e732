// Where a host or a test steps between the driver and the system.
#pragma once

#include <atomic>

#include "platform/types.h"

namespace tsdb {

class MessageBoxSink;

struct SystemHooks {
  // Where set, these take the place of the system's boxes and clock. They are not owned.
  std::atomic<MessageBoxSink*> boxes = nullptr;
  std::atomic<const SYSTEMTIME*> localTime = nullptr;

  // How often the wait cursor has been shown, and how many of these showings still last.
  std::atomic<int> waitCursorsShown = 0;
  std::atomic<int> waitCursorDepth = 0;

  // While above 0 each file operation counts it down, and the one that reaches 0 fails with
  // ERROR_IO_DEVICE. Linux only.
  std::atomic<int> fileFaultCountdown = 0;
};

// One set for all modules of the process. On Windows they share it only where the program exports
// a function of this name, without arguments, that answers a pointer to its own.
inline constexpr char kProcessHooksExport[] = "TsdbProcessHooks";
PLATFORM_API SystemHooks& ProcessHooks();

}  // namespace tsdb
