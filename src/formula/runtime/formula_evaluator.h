// Running compiled formulas: what hosts and the compiler see of the runtime.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/messages/status.h"

namespace tsdb {

class FLByteCode;
class FLDataValueInterface;
class FLEvaluator;
class FLFormulaFieldDefinitionBaseInterface;
class FLFormulaInterface;
class FLStackValue;

// What DefaultAttribute, CurrentFieldValue and GridRowColumnValue read. The caller keeps them
// alive.
struct FLEvaluationContext {
  FLDataValueInterface* defaultAttribute = nullptr;
  FLDataValueInterface* currentFieldValue = nullptr;
  void* gridContext = nullptr;
};

struct FLRunCounts {
  std::int64_t programs = 0;  // the pieces of formulas that EvaluateProgram ran
  std::int64_t customFunctionCalls = 0;
};

// Each operation answers the latest error of the run, which is also the thread's current error, and
// throws nothing. A run that meets a null field ends there, without a value and without an error.
// The host may start another run while it answers a question of the current one.
class FLFormulaEvaluator {
 public:
  explicit FLFormulaEvaluator(FLFormulaInterface& host);
  ~FLFormulaEvaluator();

  // Leaves the result in the definition's value buffer, or takes the buffer away when there is no
  // value. A failure leaves the buffer as it was.
  Status EvaluateFormula(FLFormulaFieldDefinitionBaseInterface& formula, bool caseSensitive,
                         const FLEvaluationContext& context = {});

  // A formula without code is true; one without a value, or that fails, is false.
  Status EvaluateCondition(FLFormulaFieldDefinitionBaseInterface& formula, bool caseSensitive,
                           bool& result);

  // Runs a piece of a formula, which must leave `expectedResults` values, and hands them out in
  // order; none when it meets a null field or fails. Local variables keep their values.
  Status EvaluateProgram(FLFormulaFieldDefinitionBaseInterface& formula, const FLByteCode& code,
                         bool caseSensitive, std::size_t expectedResults,
                         std::vector<FLStackValue>& results);

  // What all runs so far have done, those of the compiler's constant folding included.
  FLRunCounts GetRunCounts() const;

 private:
  template <class Operation>
  Status WithEvaluator(Operation operation);

  FLFormulaInterface& host_;
  std::unique_ptr<FLEvaluator> evaluator_;  // made at the first run
};

}  // namespace tsdb
