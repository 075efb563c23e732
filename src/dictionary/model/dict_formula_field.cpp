#include "dictionary/model/dict_formula_field.h"

#include <utility>

#include "dictionary/model/dict_view.h"
#include "dictionary/model/phys_view_field_manager.h"
#include "dictionary/storage/table_rows.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {

DictFormulaField::DictFormulaField(DictTable* table, ObjectId id) : DictField(table, id) {}

DictFormulaField::DictFormulaField(std::u16string_view name, DictHelp help, DictTable* table,
                                   std::int16_t userType, ObjectId id)
    : DictField(name, std::move(help), table, userType, id) {}

DictFormulaField::~DictFormulaField() { RemoveAsDependentOfAll(referencedFields_, *this); }

void DictFormulaField::SetReferencedFields(const DictFieldSet& fields) {
  DictFieldSet replacement = fields;
  AddAsDependentOfAll(replacement, *this);
  RemoveAsDependentOfAll(referencedFields_, *this);
  referencedFields_ = std::move(replacement);
}

void DictFormulaField::Update(CKObjectWithDependencies& sender, UpdateHint hint,
                              std::intptr_t /*data*/) {
  if (hint != UpdateHint::kBeingDeleted) return;
  sender.RemoveDependent(*this);
  referencedFields_.Remove(sender);
}

bool DictFormulaField::LoadFromRecord(const FieldRow& row) {
  LoadCommonColumns(row);
  return ResolveFormula(row.formulaName);
}

bool DictFormulaField::LoadFromStream(TLVDescriptor& stream) {
  std::vector<std::uint8_t> header;
  KStringW name;
  KStringW repeatedName;
  KStringW helpText;
  if (!ReadRecord(stream, StreamTag::kFormulaField, header) ||
      !ReadText(stream, StreamTag::kFieldName, name) ||
      !ReadText(stream, StreamTag::kFormulaName, repeatedName) ||
      !ReadText(stream, StreamTag::kFieldHelp, helpText)) {
    return false;
  }

  ByteReader in(header);
  SetID(in.I32());
  SetName(name);
  SetHelpText(helpText);
  return in.ok() && ResolveFormula(name);
}

bool DictFormulaField::SaveToStream(TLVDescriptor& stream) const {
  return WriteRecord(stream, StreamTag::kFormulaField, ByteWriter().I32(GetID()).bytes()) &&
         WriteText(stream, StreamTag::kFieldName, GetName()) &&
         WriteText(stream, StreamTag::kFormulaName, GetName()) &&
         WriteText(stream, StreamTag::kFieldHelp, GetHelpText());
}

bool DictFormulaField::ResolveFormula(std::u16string_view name) const {
  return GetTable()->GetView()->GetFieldManager().FindFormula(name) != nullptr;
}

}  // namespace tsdb
