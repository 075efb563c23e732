#pragma once

#include "platform/system/hooks.h"

namespace tsdb::posix {

// Counts one file operation, and answers whether a test wants this one to fail.
inline bool FileFaultIsDue() {
  std::atomic<int>& countdown = ProcessHooks().fileFaultCountdown;
  int left = countdown;
  while (left > 0 && !countdown.compare_exchange_weak(left, left - 1)) {
  }
  return left == 1;
}

}  // namespace tsdb::posix
