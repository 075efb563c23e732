// Reading one physical field through its table's database library.
#include "dictionary/physical/driver_descriptors.h"
#include "dictionary/physical/physical_table.h"
#include "foundation/messages/dictionary_messages.h"

namespace tsdb {

Status PhysicalField::OpenForDriver() {
  if (const Status status = table_->Open(); status != kOk || table_->IsSqlKind()) return status;

  const auto position = table_->IndexOfField(*this);
  if (!position) {
    table_->Close();
    return CKError::kFailure;
  }
  DriverTableDescriptor fields = table_->BuildFieldDescriptors();
  fields.rowSize = info_.byteLength;
  fields.selectedCount = 1;
  fields.fields[*position].inRow = {.chosen = true};
  return table_->StartReading(fields, table_->BuildIndexDescriptors());
}

void PhysicalField::CloseForDriver() {
  table_->StopReading();
  table_->Close();
}

Status PhysicalField::DriverCall(MutableByteSpan value, bool& isNull, bool& isFirst) {
  return table_->BrowseValue(value, isNull, isFirst);
}

Status PhysicalField::ReadValue(MutableByteSpan buffer, std::size_t& count) {
  count = 0;
  if (buffer.size() < info_.byteLength) return CKError::kFailure;
  return IsSelected() ? table_->ReadRowValue(inRow_, info_.byteLength, buffer, count) : kOk;
}

Status PhysicalField::ReadKeyValue(MutableByteSpan buffer, std::size_t& count) {
  count = 0;
  const std::size_t length = info_.privateInfo.nativeLength;
  if (buffer.size() < length) return CKError::kFailure;
  return IsKey() ? table_->ReadKeyValue(inKey_, length, buffer, count) : kOk;
}

Status PhysicalField::GetValuePointer(MutableByteSpan& value) {
  value = {};
  // A field without a place in the row is reported under the id of a missing file.
  if (!IsSelected()) return DictionaryError::kMemberFileMissing;
  return table_->GetRowValuePointer(inRow_, info_.byteLength, value);
}

}  // namespace tsdb
