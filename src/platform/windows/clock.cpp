#include "platform/system/clock.h"

extern "C" void WINAPI GetLocalTime(SYSTEMTIME* time);

SYSTEMTIME tsdb::ReadSystemClock() {
  SYSTEMTIME time;
  GetLocalTime(&time);
  return time;
}
