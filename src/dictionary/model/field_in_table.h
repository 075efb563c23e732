#pragma once

#include <cstdint>

#include "foundation/objects/dependents.h"
#include "foundation/text/kstring.h"
#include "tsdb/value_types.h"

namespace tsdb {

struct DriverFieldRecord;
struct QEFieldRecord;

// A field as the query engine sees it, whether a dictionary or the engine's catalogue holds it.
// It tells its dependents when it is deleted.
class FieldInTable : public CKObjectWithID {
 public:
  using CKObjectWithID::CKObjectWithID;

  virtual KStringW GetNameCopy() const = 0;
  // The table's name, a point and the field's name.
  virtual KStringW GetQualifiedNameCopy() const = 0;
  // Dictionary fields have no description.
  virtual KStringW GetDescriptionString() const { return {}; }

  KStringW GetNameString() const { return GetNameCopy(); }
  KStringW GetFullNameString() const { return GetQualifiedNameCopy(); }
  // Name, description or both, as the user's options say.
  KStringW GetDisplayName() const;

  virtual DbValueType GetValueType() const = 0;
  // In bytes.
  virtual std::uint32_t GetLength() const = 0;

  // The type and byte length that the database itself stores.
  virtual std::uint16_t GetNativeType() const { return 0; }
  virtual std::uint16_t GetNativeLength() const { return 0; }

  virtual bool IsDatabaseField() const { return false; }
  virtual bool IsBoundField() const { return false; }
  virtual bool IsComputedField() const { return false; }
  virtual bool IsRecordField() const { return true; }

  // Null for a field that is not of the query engine's catalogue.
  virtual const QEFieldRecord* GetFieldRecord() const { return nullptr; }

  // False, with the record untouched, for a field that no database stores.
  virtual bool GetDescription(DriverFieldRecord& /*record*/) const { return false; }
  virtual void FreeDescription(DriverFieldRecord& /*record*/) const {}
};

}  // namespace tsdb
