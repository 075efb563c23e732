#include "driver/reading/data_context.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include "dictionary/model/dict_db_field.h"
#include "driver/reading/result_columns.h"
#include "formula/core/values.h"
#include "foundation/errors/current_error.h"
#include "foundation/messages/dictionary_messages.h"
#include "platform/automation/variant.h"
#include "query/values/typed_value.h"

namespace tsdb {
namespace {

// No value but a text is wider.
constexpr std::size_t kScalarSize = std::max(sizeof(double), sizeof(CKDateTime));

bool IsMemo(DbValueType type) { return type == kDbTransientMemo || type == kDbMemo; }

// The bytes for `read` as a text of at most `limit` units, the terminator included.
std::size_t TextSize(const VARIANT& read, std::size_t limit) {
  if (read.vt == VT_BSTR) limit = std::min(limit, std::size_t{SysStringLen(read.bstrVal)} + 1);
  return std::max<std::size_t>(limit, 1) * sizeof(char16_t);
}

Status Convert(VARIANT& read, DSFieldDataValue& value, bool& isNull) {
  DbValueType type = value.GetField().GetValueType();
  std::size_t size = kScalarSize;
  if (type == kDbString) {
    size = TextSize(read, value.GetField().GetLength());
  } else if (IsMemo(type)) {
    type = kDbString;
    size = TextSize(read, kMaxStringLength + 1);
  }
  return VariantToValue(read, value.ResizeValueBuffer(size).data(), type, size, isNull);
}

}  // namespace

DSDataContext::DSDataContext(ComPtr<qe::ICollection> columns) : columns_(std::move(columns)) {}

void DSDataContext::SetCurrentRecord(ComPtr<qe::ICollection> columns) {
  if (columns.get() == columns_.get()) return;
  for (auto& [field, input] : inputs_) input.column.reset();
  columns_ = std::move(columns);
}

Status DSDataContext::GetFieldValue(DictField& field, DSFieldDataValue*& value) try {
  value = nullptr;
  if (field.IsFormulaField()) return CKSetError(DictionaryError::kFieldValueUnusable);
  return columns_ ? ReadInput(field, value) : CKError::kFailure;
} catch (const ComError&) {
  return CKError::kFailure;
}

DSDataContext::Input& DSDataContext::InputFor(DictField& field) {
  if (const auto known = inputs_.find(&field); known != inputs_.end()) return known->second;

  Input input{.value = DSFieldDataValue::Make(field)};
  if (const PhysicalField* physicalField = PhysicalFieldOf(field)) {
    input.position = FindInputColumn(*columns_, *physicalField);
  }
  return inputs_.emplace(&field, std::move(input)).first->second;
}

Status DSDataContext::ReadInput(DictField& field, DSFieldDataValue*& value) {
  Input& input = InputFor(field);
  if (!input.position) return kOk;
  if (!input.column) input.column = ResultColumnAt(*columns_, *input.position);

  Variant read;
  ThrowIfFailed(input.column->GetValue(&read));
  if (read.vt == VT_EMPTY || read.vt == VT_NULL) return kOk;

  if (input.value->GetRefCount() > 1) input.value = DSFieldDataValue::Make(field);
  bool isNull = false;
  if (const Status status = Convert(read, *input.value, isNull)) {
    return CKSetError(DictionaryError::kFieldValueUnusable, status);
  }
  if (!isNull) value = input.value.get();
  return kOk;
}

}  // namespace tsdb
