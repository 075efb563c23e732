/*
 * Connects a formula field to the definition interface of the engine. What the engine passes in as
 * definitions is turned into dictionary fields before the field stores it, and comes back out as
 * definitions. Counts of user functions go through CountingManager, so whether a call has an
 * effect depends on the field being in use at that moment.
 */
#include "dictionary/formulas/formula_adapter.h"

#include <algorithm>

#include "dictionary/formulas/dictionary_formula_interface.h"
#include "dictionary/model/dict_formula_field.h"

namespace tsdb {
namespace {

DictFieldSet CopyFieldsOfDefinitions(const FLFieldDefinitionInterfaceSet& definitions) {
  DictFieldSet fields;
  for (const FLFieldDefinitionInterface* definition : definitions) {
    // A definition with neither adapter behind it yields null and is dropped, so the result can be
    // smaller than the engine's set.
    if (DictField* field = FieldOfDefinition(*definition)) fields.AddIfAbsent(*field);
  }
  return fields;
}

}  // namespace

// The field is passed on twice: the base keeps it as a DictField, while formula_ keeps the full
// type so that formula calls need no cast.
FLFormulaFieldDefinitionImpl::FLFormulaFieldDefinitionImpl(DictFormulaField& formula)
    : FieldAdapter(formula), formula_(formula) {}

FLFormulaInterface* FLFormulaFieldDefinitionImpl::GetFormulaInterface() const {
  return formula_.GetFormulaInterface();
}

Status FLFormulaFieldDefinitionImpl::Compile() { return formula_.Compile(); }

KStringW FLFormulaFieldDefinitionImpl::GetFormulaText() const { return formula_.GetFormulaText(); }

bool FLFormulaFieldDefinitionImpl::SetFormulaText(std::u16string_view text, FLSyntax /*syntax*/) {
  // The syntax is dropped, and GetSyntax goes on answering kTessera whatever was passed.
  formula_.SetFormulaText(text);
  return true;
}

void FLFormulaFieldDefinitionImpl::SetValueType(DbValueType type) { formula_.SetValueType(type); }

std::int32_t FLFormulaFieldDefinitionImpl::GetLength() const {
  return static_cast<std::int32_t>(formula_.GetLength());
}

void FLFormulaFieldDefinitionImpl::SetLength(std::int32_t length) {
  formula_.SetLength(static_cast<std::uint32_t>(length));
}

std::size_t FLFormulaFieldDefinitionImpl::GetReferencedFieldCount() const {
  return formula_.GetReferencedFields().size();
}

FLFieldDefinitionInterface* FLFormulaFieldDefinitionImpl::GetReferencedField(
    std::size_t index) const {
  DictField* field = formula_.GetReferencedField(index);
  return field ? &field->GetDefinition() : nullptr;
}

void FLFormulaFieldDefinitionImpl::SetReferencedFields(
    const FLFieldDefinitionInterfaceSet& definitions) {
  formula_.SetReferencedFields(CopyFieldsOfDefinitions(definitions));
}

FLFormulaVariableInterface* FLFormulaFieldDefinitionImpl::GetReferencedVariable(
    std::size_t index) const {
  // With two variables, index 2 answers null instead of reading past the end.
  return index < variables_.size() ? variables_[index] : nullptr;
}

void FLFormulaFieldDefinitionImpl::SetReferencedVariables(
    const FLFormulaVariableInterfaceSet& variables) {
  variables_ = variables;
}

bool FLFormulaFieldDefinitionImpl::UsesGlobalVariable() const {
  return std::any_of(variables_.begin(), variables_.end(), [](const auto* variable) {
    return variable->GetScope() == FLVariableScope::kGlobal;
  });
}

bool FLFormulaFieldDefinitionImpl::GetDependencyFlag(FLDependency dependency) const {
  // Any other dependency answers false, even kToWords just after it was set.
  return dependency == FLDependency::kPerRecordValues && readsRecords_;
}

void FLFormulaFieldDefinitionImpl::SetDependencyFlag(FLDependency dependency, bool depends) {
  if (dependency == FLDependency::kPerRecordValues) readsRecords_ = depends;
  if (dependency != FLDependency::kToWords) return;
  // The flag goes into the manager's count alone, and without a manager the call leaves no trace.
  if (FLUserFunctionManager* manager = CountingManager()) {
    userFunctions_.SetInUse(*manager, depends);
  }
}

void FLFormulaFieldDefinitionImpl::SetUserFunctionUse(std::span<const std::uint16_t> indexes) {
  // Indexes that arrive while there is no manager are not kept for later, so the field must be in
  // use before they are set.
  if (FLUserFunctionManager* manager = CountingManager()) {
    userFunctions_.SetFunctions(*manager, indexes);
  }
}

FLUserFunctionManager* FLFormulaFieldDefinitionImpl::CountingManager() const {
  // An unused field does not even look up its interface, and calls made for it neither raise nor
  // lower a count.
  const FLFormulaInterface* engine = formula_.IsInUse() ? GetFormulaInterface() : nullptr;
  return engine ? engine->GetUserFunctionManager() : nullptr;
}

}  // namespace tsdb
