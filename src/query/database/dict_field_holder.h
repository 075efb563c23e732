#pragma once

#include <cstdint>

#include "dictionary/model/object_id.h"
#include "foundation/bytes/stored_flag.h"
#include "foundation/objects/object.h"
#include "foundation/text/kstring.h"
#include "query/catalogue/field_record.h"
#include "query/database/handle.h"
#include "tsdb/value_types.h"

namespace tsdb {

// What a saved definition records of one field of a view.
struct SavedField {
  ObjectId tableId = 0;
  ObjectId fieldId = 0;
  KStringW qualifiedName;  // "Table.Field"
  KStringW sourceName;     // the same in the database; of a formula field, its name
  DbValueType valueType = kDbString;
  std::uint16_t length = 0;
  std::uint16_t fileType = 1;
  StoredFlag isFormula;
};

// Stands in for a field while its dictionary is not at hand.
class DictFieldHolder final : public CKObject {
 public:
  explicit DictFieldHolder(SavedField field);

  const SavedField& GetSavedField() const { return field_; }
  // Named by the two parts of the qualified name; both are empty for a name without a point.
  QEHandle<const QEFieldRecord> GetFieldHandle() const { return &record_; }

 private:
  SavedField field_;
  QEFieldRecord record_;
};

}  // namespace tsdb
