// Checks one call whose arguments are typed against what is known of its function.
#pragma once

#include "formula/compiler/check/type_checker.h"
#include "formula/core/custom_function_info.h"
#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/call_site.h"

namespace tsdb {

class FLCallChecker final : public FLCallSite {
 public:
  // A built-in function by its row, a user-library function by its library's description, and a
  // custom function, which must be compiled, by its signature.
  static bool Check(FLTypeChecker& checker, FLNodePtr& call);

  FLFormulaInterface& host() const override { return checker_.host(); }
  FLFormulaFieldDefinitionBaseInterface& formula() const override { return *checker_.definition(); }
  bool Fail(Status error, const FLParseTreeNode& at, Status cause = kOk) override;
  bool RequireCount(int least, int most) override;
  bool Require(int n, const FLParameter& parameter) override;
  bool Matches(std::span<const FLParameter> parameters) override;
  bool Coerce(int n, FLValueType type) override;
  bool ReturnsCommonType(int first, int step) override;
  bool ReturnsHostType(DbValueType type) override;
  void Uses(FLDependency dependency) override;
  bool NeedsPrintState() override;
  bool FixEvaluationTime(FLEvaluationTime time) override;
  bool BecomesField(FLFieldDefinitionInterface& field) override;
  bool BecomesArray() override;

 private:
  FLCallChecker(FLTypeChecker& checker, FLNodePtr& call) : FLCallSite(call), checker_(checker) {}

  bool CheckBuiltIn(const FLBuiltIn& builtIn);
  bool CheckUserFunction();
  bool CheckCustomFunction(const FLCustomFunctionDefinitionInterface& function);

  FLTypeChecker& checker_;
};

}  // namespace tsdb
