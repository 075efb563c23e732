// The operators and calls that the run loop does not do itself. The right operand is on top, and
// the result takes the place of both.
#pragma once

#include <cstddef>
#include <cstdint>

#include "formula/runtime/evaluator.h"

namespace tsdb {

bool Negate(FLEvaluator& evaluator, FLStackValueKind resultKind);
bool Power(FLEvaluator& evaluator);

// Appends in place.
bool JoinStrings(FLEvaluator& evaluator);
// Any two scalars, written as ToText writes them.
bool JoinAsText(FLEvaluator& evaluator);

// Any comparison opcode; any other is an internal error.
bool Compare(FLEvaluator& evaluator, FLOpcode opcode);

// Runs the function's row of the table of built-ins on the top `argumentCount` values.
bool CallBuiltInFunction(FLEvaluator& evaluator, FLFunctionId id, std::size_t argumentCount,
                         std::uint16_t userFunctionIndex);

}  // namespace tsdb
