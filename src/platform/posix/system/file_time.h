/*
 * Declares the conversion of POSIX times into FILETIME values.
 */
#pragma once

#include <ctime>

#include "platform/types.h"

namespace tsdb::posix {

FILETIME ToFileTime(const timespec& time);

}  // namespace tsdb::posix
