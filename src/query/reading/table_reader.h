// How the reading of a view reaches the records of one physical table.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/bytes/byte_span.h"
#include "foundation/messages/status.h"
#include "tsdb/value_types.h"

namespace tsdb {

class PhysicalField;
class PhysicalIndex;
class PhysicalTable;

// What a link looks for in its to-table.
struct LookupKey {
  struct Part {
    ByteSpan value;  // zeros where it is null
    bool isNull = true;
    // Laid out as the formula engine holds values (see typed_value.h), which need not be the type
    // of the key field that it is sought in: a formula gives a scaled double.
    DbValueType type = kDbUnset;
  };

  const PhysicalIndex* index = nullptr;
  // One for each from-field. They lie one behind the other, and two zero bytes follow the last.
  std::vector<Part> parts;
  bool partMatch = false;
};

// An open table, which starts before its first record. Deleting it closes the table.
class TableReader {
 public:
  virtual ~TableReader() = default;

  virtual Status CountRecords(std::size_t& count) = 0;
  virtual void Restart() = 0;

  // After `got` was false, neither is called again before a Restart, which also precedes every
  // change of the key.
  virtual Status ReadNext(bool& got) = 0;
  virtual Status ReadNextMatch(const LookupKey& key, bool& got) = 0;

  // From the current record. `value` holds zeros and has the field's length.
  virtual Status ReadValue(const PhysicalField& field, MutableByteSpan value, bool& isNull) = 0;
};

class TableOpener {
 public:
  virtual ~TableOpener() = default;

  // kOk comes with a reader.
  virtual Status Open(const PhysicalTable& table, std::unique_ptr<TableReader>& reader) = 0;
};

}  // namespace tsdb
