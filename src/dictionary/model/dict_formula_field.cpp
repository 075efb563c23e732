/*
 * Computes a field's value by running a formula, and tracks the fields which that formula reads.
 * Compile and Evaluate hand the work to the engine that the view's field manager holds, and the
 * read methods copy the result out of the adapter's value buffer. Referenced fields carry a use
 * and have this field as a dependent, so the deletion of one reaches Update, which discards the
 * code. Loading stores only the reference and checks that the formula table has a formula of that
 * name.
 */
#include "dictionary/model/dict_formula_field.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "dictionary/formulas/dictionary_formula_interface.h"
#include "dictionary/formulas/formula_adapter.h"
#include "dictionary/model/dict_view.h"
#include "dictionary/model/phys_view_field_manager.h"
#include "dictionary/physical/physical_table.h"
#include "dictionary/storage/table_rows.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "foundation/errors/current_error.h"

namespace tsdb {

DictFormulaField::DictFormulaField(DictTable* table, ObjectId id)
    : DictFormulaField({}, DictHelp(), table, 0, id) {}

DictFormulaField::DictFormulaField(std::u16string_view name, DictHelp help, DictTable* table,
                                   std::int16_t userType, ObjectId id)
    : DictField(name, std::move(help), table, userType, id),
      adapter_(std::make_unique<FLFormulaFieldDefinitionImpl>(*this)) {}

// The referenced fields may live on, and must not keep a use or a dependent that no longer exists.
DictFormulaField::~DictFormulaField() { ReleaseReferencedFields(); }

FLFieldDefinitionInterface& DictFormulaField::GetDefinition() { return *adapter_; }

DictionaryFormulaInterface* DictFormulaField::GetFormulaInterface() const {
  return GetDictionary() ? GetTable()->GetView()->GetFieldManager().GetFormulaInterface() : nullptr;
}

DictFormulaField* DictFormulaField::FindFormula() const {
  // The look-up goes by this field's current name, so renaming the field changes which formula it
  // refers to.
  return GetDictionary() ? GetTable()->GetView()->GetFieldManager().FindFormula(GetName())
                         : nullptr;
}

DictFormulaField* DictFormulaField::FindCompiledFormula() const {
  DictFormulaField* formula = FindFormula();
  return formula && formula->Compile() == kOk ? formula : nullptr;
}

Status DictFormulaField::Compile() {
  DictionaryFormulaInterface* engine = GetFormulaInterface();
  return engine ? engine->Compile(*this) : CKSetError(CKError::kFailure);
}

Status DictFormulaField::Evaluate(DSDataContextInterface& context) {
  DictionaryFormulaInterface* engine = GetFormulaInterface();
  return engine ? engine->Evaluate(*this, &context) : CKSetError(CKError::kFailure);
}

const FLValueBuffer* DictFormulaField::GetValueBuffer() const { return adapter_->GetValueBuffer(); }

void DictFormulaField::SetReferencedFields(const DictFieldSet& fields) {
  // The copy is made first because `fields` may be this field's own set. What can run out of
  // memory comes before the old set is touched, so a throw from the copy or from
  // AddAsDependentOfAll leaves the old references in place. The new uses are added before the old
  // ones go, so a field in both sets is in use throughout.
  DictFieldSet replacement = fields;
  AddAsDependentOfAll(replacement, *this);
  AddFieldsUse(replacement);
  ReleaseReferencedFields();
  referencedFields_ = std::move(replacement);
}

// Leaves the set itself filled, so the caller must replace or destroy it next; a second call would
// take the uses away twice.
void DictFormulaField::ReleaseReferencedFields() {
  RemoveFieldsUse(referencedFields_);
  RemoveAsDependentOfAll(referencedFields_, *this);
}

void DictFormulaField::Update(CKObjectWithDependencies& sender, UpdateHint hint,
                              std::intptr_t /*data*/) {
  if (hint != UpdateHint::kBeingDeleted) return;
  sender.RemoveDependent(*this);
  referencedFields_.Remove(sender);
  // Removing a field moves the later ones down, so that index 2 becomes 1, and GetReferencedField
  // would answer the wrong field to code compiled before.
  adapter_->ClearByteCode();
}

bool DictFormulaField::SelectAsKey(std::vector<PhysicalTable*>& tables) {
  return tables.size() == 1 && tables.front()->LayOutSelectedFields() == kOk;
}

bool DictFormulaField::ReadValue(MutableByteSpan buffer, ReadFlags& flags,
                                 DSDataContextInterface* context) {
  flags = {};
  std::size_t length = 0;
  if (!EvaluateInto(buffer, length, context)) return false;
  // A formula without a value is still a successful read; only this flag tells it from an empty
  // result.
  flags.isNull = !GetValueBuffer();
  return true;
}

bool DictFormulaField::ReadRowValue(MutableByteSpan buffer, std::size_t& length) {
  return EvaluateInto(buffer, length, nullptr);
}

bool DictFormulaField::EvaluateInto(MutableByteSpan buffer, std::size_t& length,
                                    DSDataContextInterface* context) {
  length = 0;
  DictionaryFormulaInterface* engine = GetFormulaInterface();
  if (!engine) return false;
  if (engine->Evaluate(*this, context ? context : engine->GetDataContext()) != kOk) return false;

  if (const FLValueBuffer* result = GetValueBuffer()) {
    // An 8-byte result in a 4-byte buffer copies 4 bytes and reports a length of 4, so the cut
    // does not show in the answer. The test for zero keeps memcpy away from the null pointer that
    // an empty span may hold.
    length = std::min(result->bytes().size(), buffer.size());
    if (length > 0) std::memcpy(buffer.data(), result->data(), length);
  }
  return true;
}

bool DictFormulaField::ReadKeyValue(MutableByteSpan buffer, std::size_t& length) {
  return ReadRowValue(buffer, length);
}

bool DictFormulaField::LoadFromRecord(const FieldRow& row) {
  LoadCommonColumns(row);
  // The field must already be in a table that has a view, as neither pointer is tested here.
  DictFormulaField* formula = GetTable()->GetView()->GetFieldManager().FindFormula(row.formulaName);
  return formula && formula->Compile() == kOk;
}

bool DictFormulaField::LoadFromStream(TLVDescriptor& stream) {
  std::vector<std::uint8_t> header;
  KStringW name;
  KStringW repeatedName;
  KStringW helpText;
  // The records must be read in the order in which SaveToStream writes them. The field is not
  // touched until all four have been read. The second name is read only to move past it.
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
  // A header too short for the id shows only here, after the setters have run, so a field that
  // fails to load may be partly filled. The name must be set by now, because FindFormula looks it
  // up.
  return in.ok() && FindFormula();
}

bool DictFormulaField::SaveToStream(TLVDescriptor& stream) const {
  return WriteRecord(stream, StreamTag::kFormulaField, ByteWriter().I32(GetID()).bytes()) &&
         WriteText(stream, StreamTag::kFieldName, GetName()) &&
         WriteText(stream, StreamTag::kFormulaName, GetName()) &&
         WriteText(stream, StreamTag::kFieldHelp, GetHelpText());
}

}  // namespace tsdb
