#include "driver/reading/db_rowset.h"

#include <utility>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dict_formula_field.h"
#include "dictionary/physical/physical_field.h"
#include "driver/catalogue/field_lookup.h"
#include "driver/logon/db_connection.h"
#include "driver/reading/result_columns.h"
#include "formula/core/value_buffer.h"
#include "foundation/variants/variant_values.h"
#include "query/values/typed_value.h"

namespace tsdb {
namespace {

// The record of the command's field that `reference` means, or null.
const DbFieldInfo* FindCommandField(const DbCommandInfo* command,
                                    const DbFieldReference& reference) {
  if (!command || reference.kind != kDbReferenceByPosition) return nullptr;
  const auto fields = Entries(command->fieldCount, command->fields);
  if (reference.position < 1 || reference.position > fields.size()) return nullptr;
  return fields[reference.position - 1];
}

}  // namespace

DbRowset::DbRowset(const DbConnection& connection, const DbCommandInfo* command,
                   ComPtr<qe::IRecordSet> records)
    : connection_(connection), command_(command), records_(std::move(records)) {}

void DbRowset::Close() noexcept {
  if (qe::IRecordSet* records = records_.get()) records->Close();
  dataContext_.reset();
  records_.reset();
}

DbResultCode DbRowset::MoveFirst() { return JumpToEnd(&qe::IRecordSet::MoveFirst, 0); }

DbResultCode DbRowset::MoveLast() { return JumpToEnd(&qe::IRecordSet::MoveLast, position_); }

DbResultCode DbRowset::MoveNext() {
  return Step(&qe::IRecordSet::MoveNext, &qe::IRecordSet::IsEOF, +1);
}

DbResultCode DbRowset::MovePrevious() {
  return Step(&qe::IRecordSet::MovePrevious, &qe::IRecordSet::IsBOF, -1);
}

DbResultCode DbRowset::JumpToEnd(Move move, std::int32_t position) {
  VARIANT_BOOL afterLast = VARIANT_FALSE;
  VARIANT_BOOL beforeFirst = VARIANT_FALSE;
  if (!records_ || FAILED(records_->IsEOF(&afterLast)) || FAILED(records_->IsBOF(&beforeFirst))) {
    return kDbFailed;
  }
  if (afterLast && beforeFirst) return kDbNoMoreRecords;
  return FAILED((*records_.*move)()) ? kDbFailed : Arrive(position);
}

DbResultCode DbRowset::Step(Move move, EndFlag isPastEnd, std::int32_t direction) {
  VARIANT_BOOL pastEnd = VARIANT_FALSE;
  if (!records_ || FAILED((*records_.*move)()) || FAILED((*records_.*isPastEnd)(&pastEnd))) {
    return kDbFailed;
  }
  return pastEnd ? kDbNoMoreRecords : Arrive(position_ + direction);
}

DbResultCode DbRowset::Arrive(std::int32_t position) {
  position_ = position;
  if (dataContext_) dataContext_->SetCurrentRecord(GetColumns());
  return kDbOk;
}

DbResultCode DbRowset::GetRecordCount(std::int32_t& count, DbErrorInfo** error) const {
  LONG counted = 0;
  if (!records_ || FAILED(records_->GetRecordCount(&counted))) {
    return ErrorsTo(error).Report(kDbFailed, DriverMessage::kRecordCountFailed);
  }
  count = counted;
  return kDbOk;
}

DbResultCode DbRowset::FetchFields(std::vector<RecordPtr<DbFieldInfo>>& fields,
                                   DbErrorInfo** error) const {
  if (!records_) return ErrorsTo(error).Report(kDbFailed, DriverMessage::kNoRowset);
  try {
    fields = DescribeResultColumns(*GetColumns());
    return kDbOk;
  } catch (const ComError&) {
    return ErrorsTo(error).Report(kDbFailed, DriverMessage::kRowsetFieldsFailed);
  } catch (const std::bad_alloc&) {
    return ErrorsTo(error).Report(kDbOutOfMemory, DriverMessage::kRowsetFieldsFailed);
  }
}

DbResultCode DbRowset::BindField(const DbFieldReference& reference,
                                 std::unique_ptr<DbFieldBinding>& binding, DbErrorInfo** error) {
  if (!records_) return ErrorsTo(error).Report(kDbFailed, DriverMessage::kNoFieldObject);
  const ComPtr<qe::ICollection> columns = GetColumns();
  if (!columns) return ErrorsTo(error).Report(kDbFailed, DriverMessage::kNoColumnCollection);

  const DbFieldInfo* record = FindCommandField(command_, reference);
  if (!record) return kDbFailed;
  const DictView* view = connection_.GetView();
  DictTable* table = view ? FindReferencedTable(*view, *record) : nullptr;
  if (!table) return ErrorsTo(error).Report(kDbFailed, DriverMessage::kBoundTableNotFound);
  DictField* field = FindReferencedField(*table, *record);
  if (!field) return kDbFailed;

  DbFieldBinding bound{.position = reference.position};
  if (const PhysicalField* physicalField = PhysicalFieldOf(*field)) {
    bound.engineField = FindResultColumn(*columns, *physicalField);
    if (!bound.engineField) return kDbFailed;
  } else if (const DictFormulaField* formulaField = field->AsFormulaField()) {
    bound.formulaField = formulaField->FindFormula();
  }
  binding = std::make_unique<DbFieldBinding>(std::move(bound));
  return kDbOk;
}

DbResultCode DbRowset::ReadColumnValue(DictField& field, VARIANT& value) {
  // Without the view, the dictionary and its fields are gone.
  if (!records_ || !connection_.GetView()) return kDbFailed;
  if (DictFormulaField* formula = field.AsFormulaField()) return ReadFormulaValue(*formula, value);
  const PhysicalField* physicalField = PhysicalFieldOf(field);
  if (!physicalField) return kDbFailed;

  const HRESULT result = CatchComErrors([&] {
    const ComPtr<qe::IField> column = SearchResultColumns(*GetColumns(), *physicalField);
    return column ? column->GetValue(&value) : S_OK;
  });
  return FAILED(result) ? kDbFailed : kDbOk;
}

DbResultCode DbRowset::ReadFormulaValue(DictFormulaField& formula, VARIANT& value) {
  if (!dataContext_) dataContext_.emplace(GetColumns());
  if (formula.Evaluate(*dataContext_) != kOk) return kDbFailed;

  // As the engine does for a column, the value replaces what the host's VARIANT held.
  const FLValueBuffer* result = formula.GetValueBuffer();
  const Status converted =
      ValueToVariant(result ? result->data() : nullptr, formula.GetValueType(), value);
  return converted == kOk ? kDbOk : kDbFailed;
}

ComPtr<qe::ICollection> DbRowset::GetColumns() const {
  ComPtr<qe::ICollection> columns;
  return SUCCEEDED(records_->GetFields(columns.Receive())) ? columns : nullptr;
}

ErrorReporter DbRowset::ErrorsTo(DbErrorInfo** error) const {
  return ErrorReporter(error, connection_.GetLanguage());
}

void DateColumnToText(VARIANT& value) {
  if (value.vt == VT_DATE) value = Variant::Text(CKVariantDateToText(value.date)).Detach();
}

}  // namespace tsdb
