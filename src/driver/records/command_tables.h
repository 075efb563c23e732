// A command's fields name their tables by pointing at the command's own table records.
#pragma once

#include "tsdb/command.h"

namespace tsdb {

// Makes every field of `copy` that points at one of `source`'s tables point at the table of the
// same place in `copy`, so that the copy outlives its source. Other table pointers stay.
void PointAtOwnTables(const DbCommandInfo& source, DbCommandInfo& copy) noexcept;

}  // namespace tsdb
