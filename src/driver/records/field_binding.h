#pragma once

#include <cstdint>

#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

class DictField;

// What DbBindToField hands out: where to find one field's value in a rowset's current record.
class DbFieldBinding {
 public:
  DictField* formulaField = nullptr;  // the formula of a formula field; the dictionary owns it
  ComPtr<qe::IField> engineField;     // of a database field
  std::uint32_t position = 0;         // in the command's fields, from 1
};

}  // namespace tsdb
