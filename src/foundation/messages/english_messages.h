// The English text of every message, for the driver and for the English resource library.
#pragma once

#include <algorithm>
#include <array>

#include "platform/system/string_table.h"

namespace tsdb {

// Sorted by id.
inline constexpr auto kEnglishMessages = [] {
  auto table = std::to_array<StringTableEntry>({
#define TSDB_MESSAGE(name, id, text) {id, text},
#include "foundation/messages/dictionary_messages.inc"
#include "foundation/messages/formula_messages.inc"
#include "foundation/messages/foundation_messages.inc"
#include "foundation/messages/query_messages.inc"
#undef TSDB_MESSAGE
  });
  std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  return table;
}();

}  // namespace tsdb
