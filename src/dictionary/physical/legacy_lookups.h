// Definitions from before the dictionaries kept locations and logons in a table of the process,
// by number. This driver enters nothing in that table, so every look-up finds nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "dictionary/physical/sql_server_info.h"

namespace tsdb {

inline constexpr std::int32_t kNoTableNumber = -1;

std::optional<KStringW> QEGetTableLocationText(std::int32_t tableNumber);
std::optional<SQLServerInfo> QEGetTableSQLLogon(std::int32_t tableNumber);
std::optional<std::int32_t> QEGetTableLocationKind(std::int32_t tableNumber);

}  // namespace tsdb
