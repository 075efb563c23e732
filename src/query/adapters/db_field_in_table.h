// The query engine's view of a field, and that view of a dictionary's field.
#pragma once

#include <cstdint>
#include <optional>

#include "dictionary/model/field_in_table.h"
#include "foundation/objects/object.h"
#include "query/adapters/watched.h"
#include "query/database/report_field.h"

namespace tsdb {

class DBFieldInTable : public CKObject {
 public:
  virtual KStringW GetTableName() const = 0;
  // The table's name, a point and the field's name.
  virtual KStringW GetFullName() const = 0;
  virtual KStringW GetName() const = 0;
  virtual KStringW GetDescriptionString() const = 0;

  virtual DbValueType GetValueType() const = 0;
  // In bytes.
  virtual std::uint32_t GetLength() const = 0;
  virtual bool IsRecordField() const = 0;

  // None for a field that no database stores.
  virtual std::optional<DBFieldDescription> Describe() const { return std::nullopt; }
};

// Without a field, or once that is deleted, every answer is empty, zero or false.
class DBFieldInTableImpl final : public DBFieldInTable {
 public:
  explicit DBFieldInTableImpl(FieldInTable* field) : field_(field) {}

  KStringW GetTableName() const override;
  KStringW GetFullName() const override;
  KStringW GetName() const override;
  KStringW GetDescriptionString() const override;

  DbValueType GetValueType() const override;
  std::uint32_t GetLength() const override { return field_ ? field_->GetLength() : 0; }
  bool IsRecordField() const override { return field_ && field_->IsRecordField(); }
  bool IsDatabaseField() const { return field_ && field_->IsDatabaseField(); }
  bool IsComputedField() const { return field_ && field_->IsComputedField(); }

  std::optional<DBFieldDescription> Describe() const override;

 private:
  Watched<FieldInTable> field_;
};

}  // namespace tsdb
