/*
 * Answers the time a test has set, else the system clock's.
 */
#include "platform/system/clock.h"

#include "platform/system/hooks.h"

namespace tsdb {

SYSTEMTIME LocalTimeNow() {
  const SYSTEMTIME* fixed = ProcessHooks().localTime;
  return fixed ? *fixed : ReadSystemClock();
}

}  // namespace tsdb
