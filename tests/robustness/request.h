#pragma once

#include <string>
#include <vector>

#include "support/host/command.h"
#include "support/host/logon_input.h"
#include "tsdb-host/driver_library.h"

namespace tsdb::host {

// What a host learned from one request, a line for each answer: "table Orders", "value 11". An
// export that failed gives the line "refused 11".
using Transcript = std::vector<std::string>;

// Initialises the driver, logs on, lists, builds, executes, reads, closes, logs off and terminates.
// It reads on after a value that is refused, and after any other refusal only cleans up.
//
// An AllocationFault sees only what is allocated inside the exports.
Transcript RunRequest(const DriverLibrary& driver, const DbLogonInfo& logon,
                      const DbCommandInfo& command);

// Describes the first line of `actual` that is neither a refusal nor as `expected`, or that is
// missing without a refusal. Empty when there is none.
std::string FirstWrongAnswer(const Transcript& actual, const Transcript& expected);

}  // namespace tsdb::host
