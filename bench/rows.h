#pragma once

#include "hosted_driver.h"
#include "workload.h"

namespace tsdb::bench {

// Reading a large join through the exports, straight from the engine and straight from SQLite.
void AddRowWorkloads(Workloads& workloads, const HostedDriver& driver);

}  // namespace tsdb::bench
