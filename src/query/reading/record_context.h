// The data context of a view that is read without the host's query engine.
#pragma once

#include <map>

#include "dictionary/formulas/data_context_interface.h"
#include "dictionary/formulas/field_data_value.h"

namespace tsdb {

class ReadPlan;

// Gives formulas the values of the record that the tables of a read hold. A field of a table that
// is not read, or that holds no record, is null; so is a formula field, which is evaluated in its
// own right.
class ReadRecordContext final : public DSDataContextInterface {
 public:
  // The plan must outlive the context.
  explicit ReadRecordContext(const ReadPlan& plan) : plan_(plan) {}

  Status GetFieldValue(DictField& field, DSFieldDataValue*& value) override;

 private:
  const ReadPlan& plan_;
  // Used again from record to record unless a formula still holds it.
  std::map<const DictField*, DSFieldDataValue::Ref> values_;
};

}  // namespace tsdb
