#pragma once

#include "workload.h"

namespace tsdb::bench {

// Evaluating and compiling formulas over an in-memory host, and the same in SQLite and Lua.
void AddFormulaWorkloads(Workloads& workloads);

}  // namespace tsdb::bench
