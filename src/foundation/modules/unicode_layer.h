#pragma once

#include "platform/types.h"

namespace tsdb {

// The hook by which the Unicode layer gets its library on a system without wide-character calls.
// No such call can work without it, so a failure tells the user and ends the process.
HMODULE CKLoadUnicodeLayer();

}  // namespace tsdb
