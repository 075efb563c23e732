// The test is that this compiles: a host may be written in C.
#include "tsdb/driver.h"
#include "tsdb/reserved_records.h"

_Static_assert(sizeof(DbResultCode) == 4 && sizeof(DbValueType) == 4, "codes are 32 bits wide");
_Static_assert(offsetof(DbInitInfo, threadSafe) == 20, "as the driver reads it");
