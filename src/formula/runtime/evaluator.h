// The machine that runs byte code: its stack, the state of the current run, and its errors.
//
// The instructions are functions of their own, in instructions/. Each answers whether the run goes
// on; one that answers false has called RaiseError or Stop.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "formula/core/byte_code.h"
#include "formula/core/formula_interface.h"
#include "formula/core/value_buffer.h"
#include "formula/runtime/formula_evaluator.h"
#include "formula/runtime/random_numbers.h"
#include "formula/runtime/stack_value.h"
#include "formula/runtime/value_stack.h"
#include "foundation/messages/formula_messages.h"

namespace tsdb {

class FLEvaluator {
 public:
  using Formula = FLFormulaFieldDefinitionBaseInterface;

  explicit FLEvaluator(FLFormulaInterface& host) : host_(host) {}

  // As in FLFormulaEvaluator, except that these throw when memory runs out. A run that starts
  // within another leaves the outer one as it was.
  Status EvaluateForHost(Formula& formula, bool caseSensitive, const FLEvaluationContext& context);
  Status EvaluateCondition(Formula& formula, bool caseSensitive, bool& result);
  Status Evaluate(Formula& formula, const FLByteCode& code, bool caseSensitive,
                  std::size_t expectedResults, std::vector<FLStackValue>& results);

  const FLRunCounts& counts() const { return counts_; }

  // Everything below is for the instructions of the current run.

  FLFormulaInterface& host() const { return host_; }
  FLValueStack& stack() { return stack_; }
  FLRandomNumberGenerator& random() { return random_; }
  // The formula or custom function whose code is running.
  Formula& formula() const { return *run_->formula; }
  // Null when the host keeps no variables.
  FLFormulaStateInterface* variables() const { return run_->variables; }
  bool caseSensitive() const { return run_->caseSensitive; }
  const FLEvaluationContext& context() const { return run_->context; }

  // Records the error on top of the run's earlier ones. These all answer false.
  bool RaiseError(Status code, std::u16string_view text = {});
  // For a value or an operand that type-checked code does not produce.
  bool RaiseInternalError() { return RaiseError(FormulaError::kInternalError); }
  // Ends the run without a value.
  bool Stop();
  // Runs another formula for the host; its failure becomes this run's.
  bool EvaluateNested(Formula& formula, const FLEvaluationContext& context = {});

  // The new top cell, for the caller to set; null, with the error raised, when the stack is full.
  FLStackValue* NewValue() {
    FLStackValue* cell = stack_.Push();
    if (!cell) [[unlikely]]
      RaiseError(FormulaError::kStackOverflow);
    return cell;
  }
  bool PushValue(FLStackValue value);
  bool PushNumber(double scaled, FLStackValueKind kind = FLStackValueKind::kNumber) {
    FLStackValue* cell = NewValue();
    if (cell) cell->SetScaled(scaled, kind);
    return cell;
  }
  // A number or currency result: one that is not finite fails with kValueOutOfRange.
  bool SetFiniteScaled(FLStackValue& cell, double scaled,
                       FLStackValueKind kind = FLStackValueKind::kNumber) {
    if (!std::isfinite(scaled)) [[unlikely]]
      return RaiseError(FormulaError::kValueOutOfRange);
    cell.SetScaled(scaled, kind);
    return true;
  }
  bool PushWholeNumber(std::int32_t value) {
    return PushNumber(value * kNumberScale, FLStackValueKind::kWholeNumber);
  }
  bool PushBoolean(bool value) {
    FLStackValue* cell = NewValue();
    if (cell) cell->SetBoolean(value);
    return cell;
  }
  bool PushDate(CKDay day);
  bool PushTime(CKSeconds seconds);
  bool PushDateTime(CKDateTime moment);
  bool PushString(std::u16string_view text);

  // A cell of another kind gives a neutral value and raises the internal error; the run goes on,
  // and reports the error at its end. A date-time also serves as a date and as a time.
  double GetScaled(const FLStackValue& cell) {
    return Expect(cell.IsNumeric()) ? cell.scaled() : 0;
  }
  bool GetBoolean(const FLStackValue& cell) {
    return Expect(cell.kind() == FLStackValueKind::kBoolean) && cell.boolean();
  }
  CKDay GetDate(const FLStackValue& cell);
  CKSeconds GetTime(const FLStackValue& cell);
  CKDateTime GetDateTime(const FLStackValue& cell);
  const KStringW& GetString(const FLStackValue& cell);

 private:
  static constexpr std::int64_t kDefaultLoopLimit = 100000;
  // Of runs and custom functions within each other, each of which takes room on the thread's stack.
  static constexpr int kMaxNesting = 200;

  struct Run {
    Formula* formula = nullptr;
    FLFormulaStateInterface* variables = nullptr;
    FLEvaluationContext context;
    bool caseSensitive = true;
    bool stopped = false;
    Status error = kOk;  // the latest
    int nesting = 0;
    std::int64_t loopCount = 0;
    std::int64_t loopLimit = kDefaultLoopLimit;
  };

  class ScopedRun;

  bool Expect(bool kindFits) { return kindFits || RaiseInternalError(); }

  // Runs the current formula's code, or any other, in the current frame up to its end.
  bool RunFormula(const FLByteCode& code, std::size_t argumentCount = 0);
  bool RunProgram(const FLByteCode& byteCode, std::size_t argumentCount,
                  std::size_t expectedResults);
  bool ExecuteInstruction(FLOpcode opcode, FLCodeReader& code, std::size_t argumentCount);
  bool CountLoopTest();
  bool CallCustomFunction(Formula* function, std::size_t argumentCount);

  // A null `result` is no value.
  void StoreResultInHost(const FLStackValue* result, Formula& formula);
  FLValueBuffer& ProvideValueBuffer(Formula& formula, std::size_t capacity);

  FLFormulaInterface& host_;
  FLValueStack stack_;
  Run* run_ = nullptr;
  FLRandomNumberGenerator random_;
  // Taken from a formula that had no value, so that its next value needs no new buffer.
  std::unique_ptr<FLValueBuffer> spareBuffer_;
  const KStringW emptyText_;
  FLRunCounts counts_;
};

}  // namespace tsdb
