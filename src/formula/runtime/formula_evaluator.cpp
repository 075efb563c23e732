/*
 * Passes each kind of run on to a single FLEvaluator, which is made at the first run and then
 * kept, so that its counts add up over the runs. The runs share WithEvaluator, which puts both the
 * making and the running inside CKGuard.
 */
#include "formula/runtime/formula_evaluator.h"

#include "formula/runtime/evaluator.h"
#include "foundation/errors/current_error.h"

namespace tsdb {

FLFormulaEvaluator::FLFormulaEvaluator(FLFormulaInterface& host) : host_(host) {}

// Defined here because destroying the unique_ptr needs the complete FLEvaluator, which the header
// only declares.
FLFormulaEvaluator::~FLFormulaEvaluator() = default;

template <class Operation>
Status FLFormulaEvaluator::WithEvaluator(Operation operation) {
  return CKGuard([&] {
    if (!evaluator_) evaluator_ = std::make_unique<FLEvaluator>(host_);
    return operation(*evaluator_);
  });
}

Status FLFormulaEvaluator::EvaluateFormula(FLFormulaFieldDefinitionBaseInterface& formula,
                                           bool caseSensitive, const FLEvaluationContext& context) {
  return WithEvaluator([&](FLEvaluator& evaluator) {
    return evaluator.EvaluateForHost(formula, caseSensitive, context);
  });
}

Status FLFormulaEvaluator::EvaluateCondition(FLFormulaFieldDefinitionBaseInterface& formula,
                                             bool caseSensitive, bool& result) {
  // Set before the run, so that the caller has false even when no evaluator could be made.
  result = false;
  return WithEvaluator([&](FLEvaluator& evaluator) {
    return evaluator.EvaluateCondition(formula, caseSensitive, result);
  });
}

Status FLFormulaEvaluator::EvaluateProgram(FLFormulaFieldDefinitionBaseInterface& formula,
                                           const FLByteCode& code, bool caseSensitive,
                                           std::size_t expectedResults,
                                           std::vector<FLStackValue>& results) {
  results.clear();
  return WithEvaluator([&](FLEvaluator& evaluator) {
    return evaluator.Evaluate(formula, code, caseSensitive, expectedResults, results);
  });
}

FLRunCounts FLFormulaEvaluator::GetRunCounts() const {
  // Asking for counts makes no evaluator; before the first run they are zero.
  return evaluator_ ? evaluator_->counts() : FLRunCounts{};
}

}  // namespace tsdb
