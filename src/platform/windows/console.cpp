#include "platform/system/console.h"

extern "C" {
HANDLE WINAPI GetStdHandle(DWORD stream);
BOOL WINAPI GetConsoleMode(HANDLE console, DWORD* mode);
}

namespace tsdb {

bool IsOutputTerminal() {
  constexpr auto kStandardOutput = static_cast<DWORD>(-11);
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(kStandardOutput), &mode) != 0;
}

}  // namespace tsdb
