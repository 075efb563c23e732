/*
 * Manages one row buffer with a null flag per column. Fields are first marked with Choose, then
 * LayOut assigns their places and sizes the buffer, and only after that can Locate and Read find
 * values by place.
 */
#include "dictionary/physical/driver_row.h"

#include <algorithm>

namespace tsdb {

void DriverRow::Choose(RowPlace& place) {
  if (!place.chosen) ++count_;
  place.chosen = true;
}

Status DriverRow::LayOut(std::span<const Column> columns) {
  std::size_t size = 0;
  // Summing before any place changes lets an oversized row be refused untouched, and makes the
  // 16-bit offsets below fit.
  for (const Column& column : columns) size += column.place->chosen ? column.length : 0;
  if (size > UINT16_MAX) return CKError::kOutOfMemory;

  RowPlace next{.chosen = true};
  for (const Column& column : columns) {
    if (!column.place->chosen) continue;
    *column.place = next;
    // Lengths 3 and 5 get offsets 0 and 3, in a row of 8 units or 16 bytes.
    ++next.number;
    next.offset += static_cast<std::uint16_t>(column.length);
  }
  bytes_.assign(size * kUnitSize, 0);
  nulls_.assign(next.number, false);
  return kOk;
}

Status DriverRow::Locate(const RowPlace& place, std::size_t length, MutableByteSpan& value) {
  value = {};
  // Testing the length first keeps the subtraction from wrapping below zero.
  if (place.number >= nulls_.size() || length > GetSize() || place.offset > GetSize() - length) {
    return CKError::kFailure;
  }
  const auto stored = MutableByteSpan(bytes_).subspan(place.offset * kUnitSize, length * kUnitSize);
  if (nulls_[place.number]) {
    std::fill(stored.begin(), stored.end(), 0);
  } else {
    value = stored;
  }
  return kOk;
}

Status DriverRow::Read(const RowPlace& place, std::size_t length, MutableByteSpan buffer,
                       std::size_t& count) {
  count = 0;
  MutableByteSpan value;
  if (length > buffer.size() / kUnitSize || Locate(place, length, value) != kOk) {
    return CKError::kFailure;
  }
  std::fill_n(buffer.begin(), length * kUnitSize, 0);
  std::copy(value.begin(), value.end(), buffer.begin());
  count = value.size() / kUnitSize;
  return kOk;
}

std::uint16_t DriverRow::Zero() {
  std::fill(bytes_.begin(), bytes_.end(), 0);
  return GetSize();
}

}  // namespace tsdb
