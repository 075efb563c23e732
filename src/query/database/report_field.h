// The fields that a report has placed, and how it hears of changes to them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/objects/object.h"
#include "foundation/text/kstring.h"
#include "query/database/handle.h"
#include "tsdb/value_types.h"

namespace tsdb {

class DictField;
struct QEFieldRecord;

class DBTableField : public CKObject {
 public:
  virtual bool IsDatabaseField() const { return false; }
  virtual bool IsDictionaryField() const { return false; }

  // Null for a field of the other kind.
  virtual QEHandle<const QEFieldRecord> GetFieldHandle() const { return nullptr; }
  virtual DictField* GetDictionaryField() const { return nullptr; }
};

// A field of the query's own catalogue.
class DatabaseField final : public DBTableField {
 public:
  explicit DatabaseField(QEHandle<const QEFieldRecord> field) : field_(field) {}

  bool IsDatabaseField() const override { return true; }
  QEHandle<const QEFieldRecord> GetFieldHandle() const override { return field_; }
  void SetFieldHandle(QEHandle<const QEFieldRecord> field) { field_ = field; }

 private:
  QEHandle<const QEFieldRecord> field_;
};

// A field of a dictionary's view.
class DictionaryField final : public DBTableField {
 public:
  explicit DictionaryField(DictField& field) : field_(&field) {}

  bool IsDictionaryField() const override { return true; }
  DictField* GetDictionaryField() const override { return field_; }
  // The uses go over to the new field.
  void SetDictField(DictField& field);

  // Each use counts for the dictionary's field too. Without a use there is none to drop.
  void AddUse();
  void DropUse();
  std::size_t GetUseCount() const { return useCount_; }

 private:
  DictField* field_;
  std::size_t useCount_ = 0;
};

struct DBFieldDescription {
  KStringW fieldName;
  KStringW tableName;  // empty for a field without a table
  DbValueType valueType = kDbString;
  std::uint16_t length = 0;
};

// `before` and `after` are both null for a field that the view no longer has. The callback may
// remove report fields.
using FieldChangeCallback = void (*)(DBTableField* field, const DBFieldDescription* before,
                                     const DBFieldDescription* after, void* context);

}  // namespace tsdb
