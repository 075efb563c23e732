#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "dictionary/storage/dictionary_tables.h"
#include "dictionary/storage/member_paths.h"

namespace tsdb {

// Creates the member files at `base`, empty, and leaves the tables open to take rows.
inline void OpenEmptyTables(DictionaryTables& tables, std::u16string_view base) {
  tables.SetLegacy(false);
  for (DictionaryOpenFile* table : tables.All()) {
    ASSERT_TRUE(table->Create(MakeTablePath(base, table->GetSchema())));
    ASSERT_TRUE(OpenDictTable(*table, base, OpenMode::kRead));
  }
}

}  // namespace tsdb
