/*
 * Decides whether one call fits its function, and types the call's node or puts another node in
 * its place. Check sends the call, by its callee's id, down one of three paths: the row of a
 * built-in, the description of a user-library function or the signature of a custom function. The
 * arguments must be typed beforehand, since the paths compare their types and may wrap them in
 * conversions. A failure is reported through the type checker and comes back as false, while what
 * the formula depends on is noted in that checker's facts. The overridden methods are the tools
 * that a built-in's own check works with.
 */
#include "formula/compiler/check/call_checker.h"

#include <algorithm>
#include <utility>

#include "formula/runtime/user_functions/manager.h"

namespace tsdb {

bool FLCallChecker::Check(FLTypeChecker& checker, FLNodePtr& call) {
  FLCallChecker site(checker, call);
  if (site.id() == FLFunctionId::kUserFunction) return site.CheckUserFunction();
  if (site.id() == FLFunctionId::kCustomFunction) {
    return site.CheckCustomFunction(*site.name().callee().customFunction->AsCustomFunction());
  }
  const FLBuiltIn* builtIn = FLFindBuiltIn(site.id());
  return builtIn ? site.CheckBuiltIn(*builtIn)
                 : site.Fail(FormulaError::kUnexpectedConstruct, site.name());
}

// Parameters are matched first, because a row without a fixed result takes the type of its first
// argument as it is after conversion. The row's own check runs last and so sees converted
// arguments too.
bool FLCallChecker::CheckBuiltIn(const FLBuiltIn& builtIn) {
  if (builtIn.hasParameters) {
    if (!Matches(std::span(builtIn.parameters.data(), builtIn.parameterCount))) return false;
    Returns(builtIn.result.value_or(TypeOf(1)));
  }
  // The literal replaces the whole call, so the row's dependency, print state and check are passed
  // over. Number literals hold their value multiplied by kNumberScale.
  if (builtIn.constant)
    return Becomes(FLNewNumberLiteral(*builtIn.constant * kNumberScale, node().span));

  if (builtIn.dependency) Uses(*builtIn.dependency);
  if (builtIn.needsPrintState && !NeedsPrintState()) return false;
  return !builtIn.check || builtIn.check(*this);
}

bool FLCallChecker::CheckUserFunction() {
  const std::uint16_t index = name().callee().userFunction;
  const UFLFunctionDescriptor* function = host().GetUserFunctionManager()->GetFunctionInfo(index);
  const FLValueType result =
      function ? UFLTypeToFLValueType(function->resultType) : FLValueType::kInvalid;
  // A function that the manager does not know also ends up as kInvalid, so this test guards each
  // use of `function` below.
  if (result == FLValueType::kInvalid) {
    return Fail(FormulaError::kUnexpectedConstruct, name());
  }

  checker_.facts().userFunctions.insert(index);
  if (function->keepsState) checker_.facts().assignsNonLocalVariables = true;
  if (function->needsPrintTime && !NeedsPrintState()) return false;
  if (!RequireCount(function->parameterCount, function->parameterCount)) return false;

  // A descriptor has no types for any further parameters; such a call fails when it is run.
  for (int n = 1; n <= std::min<int>(count(), UFL_MAX_PARAMETERS); ++n) {
    const UFLParameterType parameter = function->parameterTypes[n - 1];
    // The argument is tested as it stands and never wrapped in a conversion, unlike an argument of
    // a custom function.
    if (!UFLParameterAccepts(parameter, TypeOf(n))) {
      return Fail(FLRequiredTypeMessage(UFLParameterToFLValueType(parameter)), Argument(n));
    }
  }
  return Returns(result);
}

bool FLCallChecker::CheckCustomFunction(const FLCustomFunctionDefinitionInterface& function) {
  if (function.UsesCurrentDateTime()) Uses(FLDependency::kCurrentDateTime);
  if (function.ComparesText()) Uses(FLDependency::kStringComparison);

  const FLCustomFunctionInfo* info = function.GetCustomFunctionInfo();
  if (!info) return Fail(FormulaError::kUnexpectedConstruct, name());
  const FLCustomFunctionArgInfoList& parameters = info->arguments();
  // The index of the first optional argument serves as the least count: 2 with three parameters
  // admits two or three arguments.
  if (!RequireCount(static_cast<int>(info->FirstOptionalArgument()),
                    static_cast<int>(parameters.size()))) {
    return false;
  }
  for (int n = 1; n <= count(); ++n) {
    if (!Coerce(n, parameters[n - 1].type)) return false;
  }
  return Returns(info->returnType());
}

bool FLCallChecker::Fail(Status error, const FLParseTreeNode& at, Status cause) {
  return checker_.ReportErrorWithCause(error, at, cause);
}

bool FLCallChecker::RequireCount(int least, int most) {
  // The error points at the first surplus argument, the third if two are allowed. Where none is
  // allowed it points at the whole list.
  if (count() > most) {
    return Fail(FormulaError::kTooManyArguments, most == 0 ? *node().second : Argument(most + 1));
  }
  return count() >= least || Fail(FormulaError::kTooFewArguments, node());
}

bool FLCallChecker::Require(int n, const FLParameter& parameter) {
  // A missing argument passes, since RequireCount has the say on how many are needed.
  if (!Has(n)) return true;
  if (const Status error = parameter.Check(TypeOf(n)); error != kOk)
    return Fail(error, Argument(n));

  // The result is ignored, so an argument that cannot become a whole literal is not refused here.
  if (parameter.conversion == FLConversion::kWholeLiteral) FLToWholeNumberLiteral(Argument(n));
  return parameter.conversion != FLConversion::kToDateTime || checker_.ToDateTime(SlotOf(n));
}

bool FLCallChecker::Matches(std::span<const FLParameter> parameters) {
  // Arguments pair with parameters by position, so the optional parameters have to come last in
  // the row.
  const auto required =
      std::count_if(parameters.begin(), parameters.end(),
                    [](const FLParameter& parameter) { return !parameter.optional; });
  if (!RequireCount(static_cast<int>(required), static_cast<int>(parameters.size()))) return false;

  for (int n = 1; n <= count(); ++n) {
    if (!Require(n, parameters[n - 1])) return false;
  }
  return true;
}

bool FLCallChecker::Coerce(int n, FLValueType type) { return checker_.Coerce(type, SlotOf(n)); }

bool FLCallChecker::ReturnsCommonType(int first, int step) {
  // With first 2, step 2 and five arguments, this takes arguments 2 and 4. Argument `first` must
  // exist. Slots are passed, not nodes, because Unify may wrap a node in place, and the result
  // type is read only after that.
  std::vector<FLNodePtr*> values = {&SlotOf(first)};
  for (int n = first + step; n <= count(); n += step) values.push_back(&SlotOf(n));
  return checker_.Unify(values) && Returns(TypeOf(first));
}

bool FLCallChecker::ReturnsHostType(DbValueType type) { return checker_.SetHostType(node(), type); }

void FLCallChecker::Uses(FLDependency dependency) { checker_.facts().Note(dependency); }

bool FLCallChecker::NeedsPrintState() {
  return checker_.Depend(FLDependency::kPrintState, FormulaError::kFeatureEvaluatedLater, node());
}

bool FLCallChecker::FixEvaluationTime(FLEvaluationTime time) {
  return checker_.facts().FixEvaluationTime(time) ||
         Fail(FormulaError::kEvaluationTimeConflict, node());
}

bool FLCallChecker::BecomesField(FLFieldDefinitionInterface& field) {
  // The new node has not been through the type checker yet, so it gets the check of a field at
  // once.
  return Becomes(FLNewFieldNode(field, node().span)) && checker_.CheckField(node());
}

bool FLCallChecker::BecomesArray() {
  return Becomes(FLNewNode(FLTokenKind::kArrayLiteral, node().span, std::move(node().second))) &&
         checker_.CheckArrayLiteral(node());
}

}  // namespace tsdb
