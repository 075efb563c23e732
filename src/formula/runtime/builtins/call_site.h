// A call while the type checker looks at it: what a built-in's own rule works with, where a list of
// parameters cannot describe the function.
//
// The arguments are typed already. Whatever answers false has reported why, so rules chain with &&:
//
//   bool CheckRemainder(FLCallSite& call) {
//     const bool isCurrency = call.TypeOf(1) == FLValueType::kCurrency;
//     return call.Matches({kAmount, isCurrency ? kAmount : kNumber}) &&
//            call.Returns(call.TypeOf(1));
//   }
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "formula/core/formula_interface.h"
#include "formula/core/parse_list.h"
#include "formula/core/parse_tree.h"
#include "formula/runtime/builtins/parameter.h"

namespace tsdb {

enum class FLEvaluationTime {
  kNotFixed = 0,
  kBeforeReadingRecords = 1,
  kWhileReadingRecords = 2,
  kWhilePrintingRecords = 3,
};

class FLCallSite {
 public:
  FLParseTreeNode& node() const { return *slot_; }
  FLParseTreeNode& name() const { return *slot_->first; }
  FLFunctionId id() const { return name().callee().id; }

  // Arguments are numbered from 1. One that the call does not have is of type kInvalid.
  int count() const { return static_cast<int>(arguments_.size()); }
  bool Has(int n) const { return n >= 1 && n <= count(); }
  FLParseTreeNode& Argument(int n) const { return *SlotOf(n); }
  FLValueType TypeOf(int n) const { return Has(n) ? Argument(n).type : FLValueType::kInvalid; }

  virtual FLFormulaInterface& host() const = 0;
  // The formula that is being compiled. The rules of summaries, special fields and GroupName must
  // not ask for it: they also resolve texts that belong to no formula.
  virtual FLFormulaFieldDefinitionBaseInterface& formula() const = 0;

  // Reports an error at that node, with a status of the host's as its cause, and answers false.
  virtual bool Fail(Status error, const FLParseTreeNode& at, Status cause = kOk) = 0;

  // Too many are reported at the first surplus argument, too few at the call.
  virtual bool RequireCount(int least, int most) = 0;
  // Checks and converts one argument, if the call has it.
  virtual bool Require(int n, const FLParameter& parameter) = 0;
  // The count, then each argument.
  virtual bool Matches(std::span<const FLParameter> parameters) = 0;
  bool Matches(std::initializer_list<FLParameter> parameters) {
    return Matches(std::span(parameters.begin(), parameters.size()));
  }

  // Converts an argument as an assignment to a variable of that type would.
  virtual bool Coerce(int n, FLValueType type) = 0;
  // Converts every `step`-th argument from `first` on to their common type, which the call gets.
  virtual bool ReturnsCommonType(int first, int step = 1) = 0;
  // Gives the call its type, and answers true.
  bool Returns(FLValueType type) {
    node().type = type;
    return true;
  }
  // The same for a type of the host's, which is refused when formulas cannot hold it.
  virtual bool ReturnsHostType(DbValueType type) = 0;

  // Notes a dependency, whatever the formula's evaluation time.
  virtual void Uses(FLDependency dependency) = 0;
  // Fails unless the formula may be evaluated while records are printed.
  virtual bool NeedsPrintState() = 0;
  virtual bool FixEvaluationTime(FLEvaluationTime time) = 0;

  // Put a typed node, or the host's field, in the call's place. The arguments are gone afterwards.
  bool Becomes(FLNodePtr replacement) {
    arguments_.clear();
    slot_ = std::move(replacement);
    return true;
  }
  virtual bool BecomesField(FLFieldDefinitionInterface& field) = 0;
  // Makes the call an array literal of its arguments.
  virtual bool BecomesArray() = 0;

 protected:
  explicit FLCallSite(FLNodePtr& call) : slot_(call), arguments_(FLListSlots(call->second)) {}
  ~FLCallSite() = default;

  FLNodePtr& SlotOf(int n) const { return *arguments_.at(n - 1); }

  FLNodePtr& slot_;
  std::vector<FLNodePtr*> arguments_;
};

}  // namespace tsdb
