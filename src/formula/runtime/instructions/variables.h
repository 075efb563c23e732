// Reading and writing variables, whose values the host keeps. A variable that has a value of the
// right size is written in place.
#pragma once

#include "formula/runtime/evaluator.h"

namespace tsdb {

bool PushVariable(FLEvaluator& evaluator, FLFormulaVariableInterface& variable);
// The same, but below the top value.
bool InsertVariable(FLEvaluator& evaluator, FLFormulaVariableInterface& variable);
bool SetVariableValue(FLEvaluator& evaluator, FLFormulaVariableInterface& variable,
                      const FLStackValue& value);

// These three touch only the elements that the subscript selects.
bool VariableArrayIndex(FLEvaluator& evaluator, FLFormulaVariableInterface& variable);
bool VariableArrayRange(FLEvaluator& evaluator, FLFormulaVariableInterface& variable);
bool AssignArrayElement(FLEvaluator& evaluator, FLFormulaVariableInterface& variable);

// The new size is on top, and the new array takes its place.
bool ReDim(FLEvaluator& evaluator, FLFormulaVariableInterface& variable);
bool ReDimPreserve(FLEvaluator& evaluator, FLFormulaVariableInterface& variable);

// Adds the step to the variable, which the loop's body may have changed, and copies the sum to the
// loop's counter on the stack.
bool ForStep(FLEvaluator& evaluator, FLFormulaVariableInterface& variable);

}  // namespace tsdb
