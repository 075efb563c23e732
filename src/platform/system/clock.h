// The time of day, which a test can set.
#pragma once

#include "platform/types.h"

namespace tsdb {

// The local date and time.
SYSTEMTIME LocalTimeNow();

// The same from the system's clock, even while a test has set the time.
PLATFORM_API SYSTEMTIME ReadSystemClock();

}  // namespace tsdb
