// What FLFormCompiler does about the formulas and custom functions that a formula names.

#include <vector>

#include "formula/compiler/form_compiler.h"
#include "formula/core/nesting.h"
#include "foundation/errors/current_error.h"

namespace tsdb {

// A formula field that does not compile can still be named: it keeps the type that it had.
bool FLFormCompiler::CheckReferencedFormula(FLFormulaFieldDefinitionBaseInterface& formula,
                                            const FLParseTreeNode& at) {
  if (IsCompiling(formula)) return ReportError(FormulaError::kCircularReference, at);

  const Status status = formula.IsCompiled() ? kOk : CompileReferenced(formula);
  if (status == kOk)
    return !LeadsBackHere(formula) || ReportError(FormulaError::kCircularReference, at);
  if (status == FormulaError::kCircularReference || status == CKError::kOutOfMemory)
    return ReportError(status, at);
  if (formula.IsCustomFunction()) return ReportError(FormulaError::kCustomFunctionHasErrors, at);

  CKClearError();
  return true;
}

Status FLFormCompiler::CompileReferenced(FLFormulaFieldDefinitionBaseInterface& formula) {
  auto& failures = outermost_.failures_;
  if (const auto failure = failures.find(&formula); failure != failures.end())
    return failure->second;

  // A whole compile takes more stack than other nesting, so it counts twice and lives on the heap.
  const FLNestingLevel level;
  const Status status =
      std::make_unique<FLFormCompiler>(host(), formula, options_, this)->CompileFormula();
  if (status != kOk) failures.emplace(&formula, status);
  return status;
}

bool FLFormCompiler::IsCompiling(const FLFormulaFieldDefinitionBaseInterface& formula) const {
  for (const FLFormCompiler* compiler = this; compiler; compiler = compiler->parent_) {
    if (&compiler->formula_ == &formula) return true;
  }
  return false;
}

// Only a compiled formula knows its references.
bool FLFormCompiler::LeadsBackHere(FLFormulaFieldDefinitionBaseInterface& formula) {
  std::vector<FLFormulaFieldDefinitionBaseInterface*> pending = {&formula};
  while (!pending.empty()) {
    const FLFormulaFieldDefinitionBaseInterface* next = pending.back();
    pending.pop_back();
    if (next == &formula_) return true;
    if (!next->IsCompiled() || !visited_.insert(next).second) continue;

    for (std::size_t i = 0; i < next->GetReferencedFieldCount(); ++i) {
      FLFieldDefinitionInterface* field = next->GetReferencedField(i);
      if (field && field->IsFormulaDefinition()) pending.push_back(field->AsFormulaDefinition());
    }
  }
  return false;
}

}  // namespace tsdb
