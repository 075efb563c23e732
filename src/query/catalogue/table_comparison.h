// What has changed between two definitions of a table.
#pragma once

#include <cstdint>
#include <string_view>

#include "query/catalogue/table_record.h"

namespace tsdb {

enum TableChange : std::uint32_t {
  kAliasChanged = 0x8,
  kIndexChanged = 0x10,
  kAltPathChanged = 0x40,
  kOptions1Changed = 0x80,
  kOptions2Changed = 0x100,
  kLocationTextChanged = 0x200,
  kFileChanged = 0x800,  // the file name, the new path or its text
  kFieldCountChanged = 0x10000,
  kFieldMissing = 0x20000,
  kFieldNameChanged = 0x40000,
  kFieldAliasChanged = 0x80000,
  kFieldTypeChanged = 0x100000,
  kFieldLengthChanged = 0x200000,
  kStorageValue1Changed = 0x400000,
  kStorageValue2Changed = 0x800000,
  kStoredWidthChanged = 0x1000000,
  kStorageValue4Changed = 0x2000000,
};

struct TableDifferences {
  bool Differs() const { return changes != 0; }

  // Of TableChange. The finer comparisons are left out once a difference is known, so this names
  // the first changes and not all.
  std::uint32_t changes = 0;
  // In alias, fields or keys. Never set when either table has an empty file name.
  bool structureDiffers = false;
};

// Additional indexes that only the first table has are no difference while their files exist.
// Fails where a file name, alias, field name or storage record that must be compared is absent, and
// at a field slot that is empty in both tables.
Status QECompareTableDefinitions(const QETableRecord& a, const QETableRecord& b,
                                 std::u16string_view defaultFolder, TableDifferences& differences);

}  // namespace tsdb
