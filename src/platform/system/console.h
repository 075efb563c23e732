#pragma once

#include "platform/types.h"

namespace tsdb {

// Whether a person reads the standard output, rather than a file or another program.
PLATFORM_API bool IsOutputTerminal();

}  // namespace tsdb
