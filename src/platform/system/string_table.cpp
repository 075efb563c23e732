/*
 * Finds a module's text by id: in this module's own table if it has entries, else through the
 * module's exported lookup, else in its string resources.
 */
#include "platform/system/string_table.h"

#include <utility>

#include "platform/system/libraries.h"

namespace tsdb {
namespace {

using GetTableStringFunction = const char16_t* (*)(UINT id, size_t* length);

constinit StringTable moduleTable;

}  // namespace

std::u16string_view FindString(StringTable table, UINT id) {
  for (const StringTableEntry& entry : table) {
    if (entry.id == id) return entry.text;
  }
  // An unknown id looks the same as an empty text.
  return {};
}

StringTable SetModuleStringTable(StringTable table) { return std::exchange(moduleTable, table); }

std::u16string_view FindModuleString(HMODULE module, UINT id) {
  if (!module) module = GetModuleHandleW(nullptr);
  // With an empty table, even this module goes on to the export and resources.
  if (module == CurrentModule() && !moduleTable.empty()) return FindString(moduleTable, id);

  const auto getString = FindExport<GetTableStringFunction>(module, "GetTableString");
  if (!getString) return FindStringResource(module, id);
  size_t length = 0;
  const char16_t* text = getString(id, &length);
  return {text, length};
}

}  // namespace tsdb
