// What FLTypeChecker does for every call before the function's own rule applies.

#include "formula/compiler/check/call_checker.h"
#include "formula/compiler/check/type_checker.h"

namespace tsdb {

bool FLTypeChecker::CheckFunctionCall(FLNodePtr& call) {
  FLParseTreeNode& name = *call->first;
  name.type = FLValueType::kNone;
  const FLCallee& callee = name.callee();
  // This comes before the arguments are checked, so a forbidden function is reported at its name
  // first.
  if (InCustomFunction() && !FLIsAllowedInCustomFunction(callee.id)) {
    return ReportError(FormulaError::kFunctionNotAllowedInCustomFunction, name);
  }

  const FLBuiltIn* builtIn = FLFindBuiltIn(callee.id);
  if (!CheckArguments(call->second, builtIn ? builtIn->argumentForm : FLArgumentForm::kValues)) {
    return false;
  }
  // The custom function's formula is dealt with before the call, whose check needs the function's
  // signature.
  if (callee.customFunction &&
      !CheckReferencedFormula(*callee.customFunction->AsFormulaDefinition(), name)) {
    return false;
  }
  return FLCallChecker::Check(*this, call);
}

bool FLTypeChecker::CheckArguments(FLNodePtr& list, FLArgumentForm form) {
  const bool isBlob = list && list->kind == FLTokenKind::kField && FLIsBlobField(list->field());
  // A blob field is let through only for kAnyField, and then skips the check of an expression.
  if (isBlob && form == FLArgumentForm::kAnyField) return true;
  if (!CheckExpression(list)) return false;

  // Under the other forms, variables in the list are not turned into reads here.
  if (form == FLArgumentForm::kValues) MakeListVariableReads(list);
  return true;
}

}  // namespace tsdb
