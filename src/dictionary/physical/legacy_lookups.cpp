/*
 * Each look-up ignores its number and returns an empty optional, so callers must be ready to go on
 * without one.
 */
#include "dictionary/physical/legacy_lookups.h"

namespace tsdb {

std::optional<KStringW> QEGetTableLocationText(std::int32_t /*tableNumber*/) {
  return std::nullopt;
}

std::optional<SQLServerInfo> QEGetTableSQLLogon(std::int32_t /*tableNumber*/) {
  return std::nullopt;
}

std::optional<std::int32_t> QEGetTableLocationKind(std::int32_t /*tableNumber*/) {
  return std::nullopt;
}

}  // namespace tsdb
