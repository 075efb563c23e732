#pragma once

#include "hosted_driver.h"
#include "workload.h"

namespace tsdb::bench {

// Logging on to a small and a large dictionary, from its file and from a report's logon data.
void AddLogonWorkloads(Workloads& workloads, const HostedDriver& driver);

}  // namespace tsdb::bench
