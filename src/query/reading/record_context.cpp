/*
 * Hands a formula the value of a field from the record that its table currently holds. The plan
 * leads from the field's physical table to the open one, and the value is read into a holder kept
 * for that field. A null pointer with kOk stands for null.
 */
#include "query/reading/record_context.h"

#include <algorithm>
#include <new>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/physical/physical_field.h"
#include "foundation/dates/date_time.h"
#include "query/reading/read_plan.h"
#include "query/reading/record_buffer.h"

namespace tsdb {
namespace {

// The formula engine reads a whole scalar whatever the field's length, and a text to its
// terminator, which the zeros behind the value give.
constexpr std::size_t kScalarSize = std::max(sizeof(double), sizeof(CKDateTime));

}  // namespace

Status ReadRecordContext::GetFieldValue(DictField& field, DSFieldDataValue*& value) try {
  value = nullptr;
  const PhysicalField* stored = field.IsFormulaField() ? nullptr : PhysicalFieldOf(field);
  DictReadTableInfo* table = stored ? plan_.FindReadTableInfo(&stored->GetTable()) : nullptr;
  const std::optional<ValueCarrier> carrier = table ? FindValueCarrier(field) : std::nullopt;
  if (!carrier) return kOk;

  DSFieldDataValue::Ref& held = values_[&field];
  // A count above one means that someone besides the map holds the value, which must not change
  // under them.
  if (!held || held->GetRefCount() > 1) held = DSFieldDataValue::Make(field);
  const std::span<std::byte> buffer =
      held->ResizeValueBuffer(std::max(carrier->length, kScalarSize) + sizeof(char16_t));
  // A holder used before still contains the previous record's value.
  std::fill(buffer.begin(), buffer.end(), std::byte{0});

  bool isNull = true;
  // The reader gets only the field's own length, so the zeros behind it survive.
  const MutableByteSpan bytes(reinterpret_cast<std::uint8_t*>(buffer.data()), carrier->length);
  if (const Status status = table->ReadValue(*stored, bytes, isNull)) return status;
  if (!isNull) value = held.get();
  return kOk;
} catch (const std::bad_alloc&) {
  return CKError::kOutOfMemory;
}

}  // namespace tsdb
