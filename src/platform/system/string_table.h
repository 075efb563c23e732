// The texts that a module carries, by id.
//
// A module names its own table with SetModuleStringTable. A library whose texts other modules read
// writes TSDB_EXPORT_STRING_TABLE(table) once and lists GetTableString among its exports. On
// Windows a library may hold ordinary string resources instead.
#pragma once

#include <span>
#include <string_view>

#include "platform/types.h"

namespace tsdb {

struct StringTableEntry {
  UINT id;
  std::u16string_view text;
};

// In any order.
using StringTable = std::span<const StringTableEntry>;

// The text of `id`; empty where the table has none.
std::u16string_view FindString(StringTable table, UINT id);

// Makes `table`, which outlives its use, that of CurrentModule(). Answers the previous one.
StringTable SetModuleStringTable(StringTable table);

// The text of `id` in a module (null: the program); empty where it has none. It is not terminated
// and lasts while the module stays loaded. Does not allocate.
std::u16string_view FindModuleString(HMODULE module, UINT id);

// The same among the module's string resources alone, which only Windows has.
PLATFORM_API std::u16string_view FindStringResource(HMODULE module, UINT id);

}  // namespace tsdb

#define TSDB_EXPORT_STRING_TABLE(table)                                             \
  extern "C" PLATFORM_API const char16_t* GetTableString(UINT id, size_t* length) { \
    const std::u16string_view text = ::tsdb::FindString(table, id);                 \
    *length = text.size();                                                          \
    return text.data();                                                             \
  }
