#pragma once

#include "driver/command/table_registry.h"
#include "tsdb/command.h"

namespace tsdb {

// Fills a new engine command with the fields and the selection that the host asks for in terms of
// `view`, and with what only the dictionary knows: the physical tables and their joins. False when
// the dictionary lacks something; the engine's failures are thrown as ComError.
//
// `tables` receives the engine's table objects, which should outlive the command.
[[nodiscard]] bool FillCommand(qe::ICommand& command, const DbCommandInfo& description,
                               const DictView& view, qe::IEngine& engine, const LogonList& logons,
                               EngineTableList& tables);

}  // namespace tsdb
