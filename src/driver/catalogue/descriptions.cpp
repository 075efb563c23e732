#include "driver/catalogue/descriptions.h"

#include "dictionary/model/dict_formula_field.h"
#include "dictionary/model/dict_table.h"

namespace tsdb {
namespace {

void SetTextIfAny(char16_t*& member, const KStringW& text) {
  if (!text.empty()) SetText(member, text.view());
}

DbValueType CatalogueValueType(DbValueType type) {
  if (type >= kDbInt8 && type <= kDbTime) return type;
  switch (type) {
    case kDbTransientMemo:
    case kDbMemo: return kDbMemo;
    case kDbBlob:
    case kDbDateTime:
    case kDbSameAsInput:
    case kDbUnset: return type;
    default: return kDbString;
  }
}

// A dictionary counts a text's length in narrow characters, the host in bytes of wide ones.
void SetTypeAndLength(DbFieldInfo& record, const DictField& field) {
  record.valueType = CatalogueValueType(field.GetValueType());
  record.length = field.GetLength();
  if (record.valueType == kDbString) record.length *= sizeof(char16_t);
}

std::u16string_view QualifiedNameOf(const DbTableInfo* table) {
  return CKTextView(table ? table->qualifiedName : nullptr);
}

}  // namespace

RecordPtr<DbTableInfo> DescribeTable(DictTable& table) {
  // A table whose fields do not load is still listed.
  const ScopedOpen open(table);

  RecordPtr<DbTableInfo> record = NewRecord<DbTableInfo>();
  record->kind = kDbTableKindDictionary;
  record->secondFlag = 1;
  SetText(record->name, table.GetName().view());
  SetText(record->qualifiedName, table.GetName().view());
  SetText(record->remark, table.GetName().view());
  SetTextIfAny(record->alias, table.GetHelpText());
  return record;
}

RecordPtr<DbFieldInfo> DescribeField(DictField& field, const DbTableInfo& table) {
  RecordPtr<DbFieldInfo> record = NewRecord<DbFieldInfo>();
  record->table = &table;
  SetText(record->name, field.GetName().view());
  SetTextIfAny(record->heading, field.GetHelpText());
  if (!field.IsFormulaField()) {
    SetTypeAndLength(*record, field);
    return record;
  }

  const DictFormulaField* formula = field.AsFormulaField()->FindCompiledFormula();
  if (!formula) return nullptr;
  record->kind = kDbFieldKindFormula;
  SetText(record->sourceFieldName, formula->GetFormulaText().view());
  SetTypeAndLength(*record, *formula);
  return record;
}

RecordPtr<DbForeignKeyInfo> DescribeRelation(const DbTableInfo* first, const DbTableInfo* second) {
  RecordPtr<DbForeignKeyInfo> record = NewRecord<DbForeignKeyInfo>();
  record->kind = kDbForeignKeyKindDictionary;
  SetText(record->firstTableName, QualifiedNameOf(first));
  SetText(record->secondTableName, QualifiedNameOf(second));
  // The key is seen from the other side.
  SetText(record->keyColumns->firstTableName, QualifiedNameOf(second));
  SetText(record->keyColumns->secondTableName, QualifiedNameOf(first));
  return record;
}

}  // namespace tsdb
