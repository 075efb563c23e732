#pragma once

#include <cstdint>

#include "foundation/text/kstring.h"
#include "tsdb/value_types.h"

namespace tsdb {

// What a field tells a database driver and the query engine about itself. A physical field leaves
// the texts empty.
struct DriverFieldRecord {
  KStringW name;
  KStringW prefix;
  DbValueType valueType = kDbString;
  std::uint16_t byteLength = 0;
  std::uint16_t fileType = 1;
  KStringW picture;
  std::uint16_t alignment = 0;
  bool sortable = true;
  KStringW description;
};

}  // namespace tsdb
