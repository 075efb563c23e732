// The operations of Database that read its view.
#include "dictionary/model/dict_field.h"
#include "foundation/errors/current_error.h"
#include "query/database/database.h"
#include "query/reading/view_reader.h"

namespace tsdb {
namespace {

using FieldTest = bool (FieldInTable::*)() const;

std::vector<DictField*> FieldsThatAre(FieldTest test, std::vector<DictField*> fields) {
  std::erase_if(fields, [test](const DictField* field) { return !(field->*test)(); });
  return fields;
}

Status Measure(std::span<DictField* const> fields, std::size_t& size) {
  RecordBuffer record;
  const Status status = record.LayOut(fields);
  size = record.bytes().size();
  return status;
}

}  // namespace

Status Database::GetRecordSize(std::size_t& size) const {
  return Measure(FieldsThatAre(&FieldInTable::IsRecordField, fieldsInUse_), size);
}

Status Database::GetComputedRecordSize(std::size_t& size) const {
  return Measure(FieldsThatAre(&FieldInTable::IsComputedField, fieldsInUse_), size);
}

Status Database::GetFieldRecordPosition(const DictField& field,
                                        FieldRecordPosition& position) const {
  const FieldTest kind =
      field.IsComputedField() ? &FieldInTable::IsComputedField : &FieldInTable::IsRecordField;
  RecordBuffer record;
  if (const Status status = record.LayOut(FieldsThatAre(kind, fieldsInUse_))) return status;

  const std::optional<FieldRecordPosition> found = record.Find(field);
  position = found.value_or(FieldRecordPosition());
  return found ? kOk : CKError::kFailure;
}

Status Database::StartReading(TableOpener& opener) noexcept {
  reader_.reset();
  const Status status = CKGuard([&] {
    if (!view_) return CKError::kFailure;
    reader_ = std::make_unique<ViewReader>(*view_, opener);
    return reader_->PrepareReading(FieldsThatAre(&FieldInTable::IsRecordField, fieldsInUse_),
                                   FieldsThatAre(&FieldInTable::IsComputedField, fieldsInUse_));
  });
  if (status != kOk) EndReading();
  return status;
}

void Database::EndReading() {
  reader_.reset();
  options_.Release();
}

Status Database::ReadNextRecord(bool& got) {
  got = false;
  return reader_ ? reader_->ReadNextRecord(got) : kOk;
}

Status Database::FetchRecordValues() {
  return reader_ ? reader_->FetchRecordValues() : CKError::kFailure;
}

bool Database::IsEndOfData() const { return !reader_ || reader_->IsEndOfData(); }

}  // namespace tsdb
