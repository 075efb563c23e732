/*
 * Lets the formula engine work on a dictionary's formula fields: it starts compiles and
 * evaluations, and answers what the engine asks meanwhile about fields, values and report
 * position. Lookups go to the dictionary's fields, while values and position come from the context
 * that Evaluate installs for the length of one run.
 */
#include "dictionary/formulas/dictionary_formula_interface.h"

#include <utility>

#include "dictionary/formulas/data_context_interface.h"
#include "dictionary/formulas/field_data_value.h"
#include "dictionary/formulas/formula_adapter.h"
#include "dictionary/model/dict_field_manager.h"
#include "dictionary/model/dict_formula_field.h"
#include "dictionary/model/host_settings.h"
#include "formula/compiler/formula_compiler.h"
#include "formula/runtime/formula_evaluator.h"
#include "foundation/errors/current_error.h"
#include "foundation/messages/formula_messages.h"

namespace tsdb {
namespace {

// A compile loads the tables that its formula names, and they compile their own formula fields.
constexpr int kMaxNestedCompiles = 50;

}  // namespace

Status DictionaryFormulaInterface::InitializeEngine() {
  return CKGuard(
      [this] { return Initialize(variables_, FLCommonFieldFormatInfo(), GetThreadSafeFlag()); });
}

Status DictionaryFormulaInterface::Compile(DictFormulaField& formula) {
  // With 50 compiles in progress a further nested one is refused before the counter changes, so
  // this exit needs no decrement.
  if (compilesInProgress_ == kMaxNestedCompiles) return CKSetError(FormulaError::kStackOverflow);
  SetPrintDateTime(kNullDate, kNullTime);

  ++compilesInProgress_;
  const Status status = GetCompiler()->CompileFormula(formula.GetAdapter());
  // Reached after a failed compile too; a skipped decrement would permanently use up one nesting
  // level.
  --compilesInProgress_;
  return status;
}

Status DictionaryFormulaInterface::Evaluate(DictFormulaField& formula,
                                            DSDataContextInterface* context) {
  // The evaluator would take a formula that has lost its code for an empty one, which is null.
  FLFormulaFieldDefinitionImpl& definition = formula.GetAdapter();
  if (!definition.IsCompiled()) return CKSetError(CKError::kFailure);

  // Reading a field may start another evaluation on this object, so the outer context is kept and
  // put back even when the run fails.
  DSDataContextInterface* const outer = std::exchange(context_, context);
  const Status status = GetEvaluator()->EvaluateFormula(definition, /*caseSensitive=*/true);
  context_ = outer;
  return status;
}

bool DictionaryFormulaInterface::ForEachFormulaFieldDefinition(FormulaVisitor visitor,
                                                               void* context) {
  return fields_.ForEachFormulaFieldOf(
      [=](DictField& field) { return visitor(field.AsFormulaField()->GetAdapter(), context); });
}

Status DictionaryFormulaInterface::FindFormulaFieldDefinition(
    std::u16string_view name, FLFieldDefinitionInterface*& definition) {
  DictField* field = nullptr;
  const Status status = fields_.FindFormulaField(name, field);
  // Set on every path: null means that no field was found, whatever the status says.
  definition = field ? &field->GetDefinition() : nullptr;
  return status;
}

Status DictionaryFormulaInterface::GetCurrentFieldValue(FLFieldDefinitionInterface& definition,
                                                        FLDataValueInterface*& value) {
  value = nullptr;
  DictField* field = FieldOfDefinition(definition);
  // Without a context, or for a definition that belongs to no dictionary field, the value is null
  // and the status still success.
  if (!context_ || !field) return kOk;

  DSFieldDataValue* found = nullptr;
  const Status status = context_->GetFieldValue(*field, found);
  // A null here can mean a null field or a failure; only the status tells them apart.
  value = DSFieldDataValue::GetFieldValueImpl(found);
  return status;
}

bool DictionaryFormulaInterface::IsInRepeatedGroupHeader() {
  return context_ && context_->IsInRepeatedGroupHeader();
}

bool DictionaryFormulaInterface::IsOnFirstRecord() {
  return context_ && context_->IsOnFirstRecord();
}

bool DictionaryFormulaInterface::IsOnLastRecord() { return context_ && context_->IsOnLastRecord(); }

}  // namespace tsdb
