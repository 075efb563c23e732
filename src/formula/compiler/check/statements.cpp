// FLTypeChecker's rules for statements.

#include "formula/compiler/check/type_checker.h"
#include "formula/compiler/syntax/names.h"
#include "formula/core/parse_list.h"

namespace tsdb {
namespace {

using enum FLValueType;
using Kind = FLTokenKind;

// The value of a missing else part; null for a type that has none.
FLNodePtr DefaultLiteral(FLValueType type, FLSourceSpan span) {
  switch (type) {
    case kNumber: return FLNewNumberLiteral(0, span);
    case kCurrency: return FLNewLiteral(Kind::kCurrencyLiteral, 0.0, span);
    case kBoolean: return FLNewBooleanLiteral(false, span);
    case kDate: return FLNewLiteral(Kind::kDateLiteral, kNullDate, span);
    case kTime: return FLNewLiteral(Kind::kTimeLiteral, kNullTime, span);
    case kDateTime: return FLNewLiteral(Kind::kDateTimeLiteral, kNullDateTime, span);
    case kString: return FLNewStringLiteral({}, span);
    default: return nullptr;
  }
}

}  // namespace

bool FLTypeChecker::CheckValue(FLValueType type, FLNodePtr& slot) {
  MakeVariableRead(slot);
  return RequireType(type, *slot);
}

bool FLTypeChecker::CheckBranches(FLParseTreeNode& branches) {
  FLNodePtr& then = branches.first;
  FLNodePtr& otherwise = branches.second;
  MakeVariableRead(then);
  MakeVariableRead(otherwise);
  if (!otherwise) otherwise = DefaultLiteral(then->type, then->span);
  if (!otherwise) return ReportError(FormulaError::kElseRequired, *then);

  if (FLAreCompatible(then->type, otherwise->type)) {
    const bool anyRange = FLIsRangeValueType(then->type) || FLIsRangeValueType(otherwise->type);
    if (anyRange && !(ToRange(then) && ToRange(otherwise))) return false;
    if (!Promote(then, otherwise)) return false;
  }
  branches.type = then->type;
  if (then->type == otherwise->type) return true;

  if (then->type == FLArrayValueTypeOf(otherwise->type)) {
    return ReportError(FormulaError::kArrayNotAllowed, *then);
  }
  const bool isArrayOfIt = otherwise->type == FLArrayValueTypeOf(then->type);
  return ReportError(
      isArrayOfIt ? FormulaError::kArrayNotAllowed : FLRequiredTypeMessage(then->type), *otherwise);
}

bool FLTypeChecker::CheckTarget(const FLParseTreeNode& target) {
  if (target.kind != Kind::kVariable) return ReportError(FormulaError::kNotAssignable, target);
  if (target.scope() != FLVariableScope::kLocal) facts().assignsNonLocalVariables = true;
  if (target.scope() == FLVariableScope::kShared) facts().assignsSharedVariables = true;
  return true;
}

// An untyped variable takes the type of the first value that it is given.
bool FLTypeChecker::RetypeVariable(FLParseTreeNode& variable, const FLParseTreeNode& value) {
  if (!FLIsUntypedValueType(variable.type)) return true;
  variable.type = variable.type == kUntyped ? value.type : FLArrayValueTypeOf(value.type);

  std::u16string key = FLVariableKey(variable.text);
  if (!InCustomFunction() && key == FLVariableKey(kResultVariableName)) {
    if (FLIsArrayValueType(variable.type)) return ReportError(FormulaError::kResultIsArray, value);
    if (FLIsRangeValueType(variable.type)) return ReportError(FormulaError::kResultIsRange, value);
  }
  fixedTypes_.insert_or_assign(std::move(key), variable.type);
  return true;
}

bool FLTypeChecker::CheckAssignment(FLParseTreeNode& assignment) {
  FLParseTreeNode& target = *assignment.first;
  MakeVariableRead(assignment.second);
  if (!CheckTarget(target) || !RetypeVariable(target, *assignment.second)) return false;

  assignment.type = target.type;
  return Coerce(target.type, assignment.second);
}

bool FLTypeChecker::CheckElementAssignment(FLParseTreeNode& assignment) {
  const FLParseTreeNode& array = *assignment.first->first;
  if (!CheckTarget(array)) return false;
  if (!FLIsArrayValueType(array.type))
    return ReportError(FormulaError::kArrayVariableRequired, array);

  assignment.type = FLArrayElementValueType(array.type);
  MakeVariableRead(assignment.second);
  return CheckValue(kNumber, assignment.first->second) &&
         Coerce(assignment.type, assignment.second);
}

bool FLTypeChecker::CheckRedim(FLParseTreeNode& redim) {
  redim.type = redim.first->type;
  if (!FLIsArrayValueType(redim.type))
    return ReportError(FormulaError::kArrayRequired, *redim.first);
  return CheckValue(kNumber, redim.second);
}

bool FLTypeChecker::CheckForControl(FLParseTreeNode& control) {
  FLParseTreeNode& counter = *control.first;
  control.type = kNumber;
  return CheckTarget(counter) && RetypeVariable(counter, *control.second) &&
         RequireType(kNumber, counter) && CheckValue(kNumber, control.second);
}

bool FLTypeChecker::CheckFor(FLParseTreeNode& loop) {
  loop.type = kBoolean;
  MakeVariableRead(loop.second);

  FLNodePtr& endAndStep = loop.first->second;
  if (endAndStep->kind != Kind::kList) {
    FLNodePtr step = FLNewNumberLiteral(kNumberScale, endAndStep->span);
    FLWrapNode(endAndStep, Kind::kList, kInvalid);
    endAndStep->second = std::move(step);
  }
  return CheckValue(kNumber, endAndStep->first) && CheckValue(kNumber, endAndStep->second);
}

bool FLTypeChecker::CheckLoop(FLParseTreeNode& loop, FLNodePtr& condition, FLNodePtr& body) {
  loop.type = kBoolean;
  MakeVariableRead(body);
  return CheckValue(kBoolean, condition);
}

}  // namespace tsdb
