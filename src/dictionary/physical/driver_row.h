// The buffer into which a database library reads the chosen fields of one row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/bytes/byte_span.h"
#include "foundation/messages/status.h"

namespace tsdb {

// Where a field lies in a row. Offsets and lengths in a row count units of two bytes.
struct RowPlace {
  bool chosen = false;
  std::uint16_t number = 0;
  std::uint16_t offset = 0;
};

class DriverRow {
 public:
  static constexpr std::size_t kUnitSize = 2;

  struct Column {
    RowPlace* place;
    std::size_t length;
  };

  std::uint16_t GetCount() const { return count_; }
  std::uint16_t GetSize() const { return static_cast<std::uint16_t>(bytes_.size() / kUnitSize); }

  // Counts a field once, however often it is chosen.
  void Choose(RowPlace& place);

  // Gives the chosen columns their places, back to back, and makes an empty row. kOutOfMemory, with
  // nothing changed, for a row of more than 65535 units.
  Status LayOut(std::span<const Column> columns);

  // The value in the row, or nothing for a null one, whose place is zeroed. kFailure for a place
  // that the row does not have.
  Status Locate(const RowPlace& place, std::size_t length, MutableByteSpan& value);

  // Copies `length` units, or as many zeros for a null value, which has a `count` of 0.
  Status Read(const RowPlace& place, std::size_t length, MutableByteSpan buffer,
              std::size_t& count);

  void SetAllNull(bool isNull) { nulls_.assign(nulls_.size(), isNull); }

  // Answers the size.
  std::uint16_t Zero();

 private:
  std::uint16_t count_ = 0;
  std::vector<std::uint8_t> bytes_;
  std::vector<bool> nulls_;
};

}  // namespace tsdb
