// Starting a program and waiting, without freezing the calling thread's windows.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace tsdb {

// False when the program cannot be started. A quit message ends the wait, and is posted again.
bool CKRunProgram(std::u16string_view program, std::u16string_view arguments, WORD showMode,
                  bool wait);

// True once the handle is signalled; false when it cannot be waited for or a quit message comes.
bool CKWaitWithMessages(HANDLE handle);

}  // namespace tsdb
