#pragma once

#include <cstdint>

#include "dictionary/model/field_in_table.h"
#include "dictionary/model/object_id.h"
#include "query/catalogue/field_record.h"

namespace tsdb {

// What presents the catalogue is found by name, so one id serves all of it.
inline constexpr ObjectId kCatalogueObjectId = 1;

// Presents a field of the catalogue to the dictionary. The record must outlive it.
class FieldInFile final : public FieldInTable {
 public:
  explicit FieldInFile(const QEFieldRecord& record)
      : FieldInTable(kCatalogueObjectId), record_(record) {}

  const QEFieldRecord* GetFieldRecord() const override { return &record_; }

  KStringW GetNameCopy() const override { return QECopyString(record_.name); }
  KStringW GetQualifiedNameCopy() const override;
  KStringW GetDescriptionString() const override { return QECopyString(record_.alias); }

  DbValueType GetValueType() const override { return record_.valueType; }
  std::uint32_t GetLength() const override { return record_.length; }
  std::uint16_t GetNativeType() const override { return QEGetFieldStorageValue1(&record_); }
  std::uint16_t GetNativeLength() const override { return QEGetFieldStoredWidth(&record_); }

  bool IsDatabaseField() const override { return true; }
  bool GetDescription(DriverFieldRecord& record) const override;

 private:
  const QEFieldRecord& record_;
};

}  // namespace tsdb
