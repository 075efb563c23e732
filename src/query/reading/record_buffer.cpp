/*
 * Packs the values of several fields into one block and marks the null ones in a bitmap at its
 * front. LayOut comes first: it fixes where each value lies, and Find and Fill merely walk the
 * slots that it leaves. Fill zeroes the block, then lets the source write one value after another
 * straight into it.
 */
#include "query/reading/record_buffer.h"

#include <algorithm>
#include <utility>

#include "dictionary/model/dict_formula_field.h"
#include "dictionary/physical/driver_field_record.h"

namespace tsdb {

std::optional<ValueCarrier> FindValueCarrier(DictField& field) {
  if (const DictFormulaField* reference = field.AsFormulaField()) {
    DictFormulaField* formula = reference->FindFormula();
    if (!formula) return std::nullopt;
    return ValueCarrier{formula, formula->GetLength()};
  }
  DriverFieldRecord record;
  if (!field.GetDescription(record)) return std::nullopt;
  return ValueCarrier{&field, record.byteLength};
}

Status RecordBuffer::LayOut(std::span<DictField* const> fields) {
  std::vector<Slot> slots;
  // Eight fields get two bitmap bytes, so their first value starts at offset 2.
  std::size_t size = fields.size() / 8 + 1;
  for (DictField* field : fields) {
    const std::optional<ValueCarrier> carrier = FindValueCarrier(*field);
    // Returning here keeps the former layout whole, since slots and bytes are replaced only after
    // the loop.
    if (!carrier || std::uint64_t{size} + carrier->length > kMaxSize) return CKError::kFailure;
    slots.push_back({field, *carrier, size});
    size += carrier->length;
  }
  bytes_.resize(size);
  slots_ = std::move(slots);
  SetAllNull();
  return kOk;
}

std::optional<FieldRecordPosition> RecordBuffer::Find(const DictField& field) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].field == &field) return FieldRecordPosition{i, slots_[i].offset};
  }
  return std::nullopt;
}

Status RecordBuffer::Fill(FieldValueSource& source) {
  std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0});
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const ValueCarrier& carrier = slots_[i].carrier;
    const MutableByteSpan value = MutableByteSpan(bytes_).subspan(slots_[i].offset, carrier.length);
    bool isNull = false;
    // A failure leaves the block half filled: later values are zeros without a null bit.
    if (const Status status = source.ReadFieldValue(*carrier.field, value, isNull)) return status;
    if (isNull) SetNull(i);
  }
  return kOk;
}

void RecordBuffer::SetAllNull() {
  std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0});
  for (std::size_t i = 0; i < slots_.size(); ++i) SetNull(i);
}

void RecordBuffer::SetNull(std::size_t index) {
  // Index 10 sets bit 2 of byte 1.
  bytes_[index / 8] |= static_cast<std::uint8_t>(1U << index % 8);
}

}  // namespace tsdb
