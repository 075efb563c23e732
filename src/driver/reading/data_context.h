#pragma once

#include <map>
#include <optional>

#include "dictionary/formulas/data_context_interface.h"
#include "dictionary/formulas/field_data_value.h"
#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

// Gives formulas the values of a rowset's current record.
//
// A field's column is searched for once, and its value is used again from record to record unless
// someone still holds it. So, once warm, a read searches nothing by name and allocates nothing.
class DSDataContext final : public DSDataContextInterface {
 public:
  explicit DSDataContext(ComPtr<qe::ICollection> columns = nullptr);

  // Every record must have the same columns in the same order. Null makes every read fail.
  void SetCurrentRecord(ComPtr<qe::ICollection> columns);

  // CKError::kFailure when the engine fails. DictionaryError::kFieldValueUnusable for a formula
  // field, and for a value that does not convert to its field's type.
  Status GetFieldValue(DictField& field, DSFieldDataValue*& value) override;

 private:
  // A field that a formula has asked for.
  struct Input {
    std::optional<LONG> position;  // none when the records lack the field
    ComPtr<qe::IField> column;     // of the current collection, once it has been read
    DSFieldDataValue::Ref value;
  };

  // Both throw the engine's failures.
  Input& InputFor(DictField& field);
  Status ReadInput(DictField& field, DSFieldDataValue*& value);

  ComPtr<qe::ICollection> columns_;
  std::map<const DictField*, Input> inputs_;
};

}  // namespace tsdb
