// Subscripts of strings and arrays. They are rounded, count from 1, and count from the end when
// they are negative.
#pragma once

#include <cstddef>
#include <optional>

#include "formula/runtime/evaluator.h"

namespace tsdb {

// Positions from 0; `end` is not included.
struct FLSpan {
  std::size_t start;
  std::size_t end;
};

// What a subscript selects of an array of `count` elements, which is never nothing. None, with the
// error raised, when it lies outside.
std::optional<std::size_t> ElementPosition(FLEvaluator& evaluator, const FLStackValue& index,
                                           std::size_t count);
std::optional<FLSpan> ElementSpan(FLEvaluator& evaluator, const FLStackValue& range,
                                  std::size_t count);

// The subscript is on top of the value, and the part takes the place of both. What lies beyond the
// end of a string is empty.
bool StringIndex(FLEvaluator& evaluator);
bool StringRange(FLEvaluator& evaluator);
bool ArrayIndex(FLEvaluator& evaluator);
bool ArrayRange(FLEvaluator& evaluator);

}  // namespace tsdb
