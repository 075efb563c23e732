/*
 * Tells whether standard output is a terminal rather than a file or a pipe.
 */
#include "platform/system/console.h"

#include <unistd.h>

namespace tsdb {

bool IsOutputTerminal() { return isatty(STDOUT_FILENO) != 0; }

}  // namespace tsdb
