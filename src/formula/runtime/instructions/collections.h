// Making ranges and arrays from the values on the stack, and the conversions between types.
#pragma once

#include <cstddef>

#include "formula/runtime/evaluator.h"

namespace tsdb {

// From the bounds that `bits` call present, the upper one on top. A null date or time also counts
// as absent.
bool MakeRangeFromStack(FLEvaluator& evaluator, FLRangeBits bits);
// From the top `count` values, the deepest first.
bool MakeArray(FLEvaluator& evaluator, FLValueType arrayType, std::size_t count);
bool JoinArrays(FLEvaluator& evaluator);

// These change the top value, which must have the type `from` where one is given.

// A scalar, or each element of an array, becomes the range that holds only itself.
bool ConvertToRange(FLEvaluator& evaluator);
bool ConvertToRangeArray(FLEvaluator& evaluator);
bool ConvertToCurrency(FLEvaluator& evaluator, FLValueType from);
// A date becomes the start of its day. A range comes to cover the whole of the days that it held.
bool ConvertToDateTime(FLEvaluator& evaluator, FLValueType from);
bool ConvertToEndOfDay(FLEvaluator& evaluator);

}  // namespace tsdb
