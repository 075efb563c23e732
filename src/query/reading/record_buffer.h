// The values of several fields in one block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "foundation/bytes/byte_span.h"
#include "foundation/messages/status.h"

namespace tsdb {

class DictField;

// Where the fields' current values come from.
class FieldValueSource {
 public:
  // `value` holds zeros and has the field's length.
  virtual Status ReadFieldValue(DictField& field, MutableByteSpan value, bool& isNull) = 0;

 protected:
  ~FieldValueSource() = default;
};

struct ValueCarrier {
  DictField* field = nullptr;  // the field itself, or the formula that it refers to
  std::size_t length = 0;      // of the value, in bytes
};
// None for a field that is neither stored nor a formula of the dictionary.
std::optional<ValueCarrier> FindValueCarrier(DictField& field);

struct FieldRecordPosition {
  std::size_t index = 0;
  std::size_t offset = 0;
};

// For n fields: a bitmap of n / 8 + 1 bytes, then the values in order. Bit i, counted from the low
// bit of the first byte, is set when field i is null.
class RecordBuffer {
 public:
  static constexpr std::size_t kMaxSize = 0xFFFF;

  // Leaves every field null. Fails for a field without a length and above kMaxSize.
  Status LayOut(std::span<DictField* const> fields);

  ByteSpan bytes() const { return bytes_; }
  std::optional<FieldRecordPosition> Find(const DictField& field) const;

  // Allocates nothing.
  Status Fill(FieldValueSource& source);
  void SetAllNull();

 private:
  struct Slot {
    const DictField* field;
    ValueCarrier carrier;
    std::size_t offset;
  };

  void SetNull(std::size_t index);

  std::vector<Slot> slots_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace tsdb
