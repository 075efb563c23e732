/*
 * Builds ranges and arrays from the values on top of the evaluator's stack, and converts the top
 * value to another type in place. Most conversions go through ConvertItems, which applies one
 * function to a lone value or to each element of an array. Types and sizes are checked before the
 * first change, so a refused operation leaves its operands as they were.
 */
#include "formula/runtime/instructions/collections.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tsdb {
namespace {

using Kind = FLStackValueKind;
using Value = FLStackValue;

constexpr CKSeconds kLastSecond = kSecondsPerDay - 1;

// The sources stay on the stack as moved-from values, which the caller has to pop.
void AppendMoved(std::vector<Value>& elements, std::span<Value> values) {
  elements.insert(elements.end(), std::make_move_iterator(values.begin()),
                  std::make_move_iterator(values.end()));
}

// Converts the top value, or each of its elements, so that it has the type `to`.
template <class Convert>
bool ConvertItems(FLEvaluator& evaluator, FLValueType from, FLValueType to, Convert convert) {
  Value& top = evaluator.stack().ValueAt(0);
  // With the wrong type on top, `convert` would read the value as something that it is not.
  if (top.type() != from || to == FLValueType::kInvalid) return evaluator.RaiseInternalError();
  if (!top.IsArray()) {
    convert(top);
    return true;
  }
  for (Value& element : top.elements()) convert(element);
  // Converting the elements does not change the type that the array itself carries, so it is made
  // anew around them.
  top = Value::Array(to, std::move(top.elements()));
  return true;
}

// The type of that shape with another scalar.
FLValueType WithScalar(FLValueType type, FLValueType scalar) {
  // Works from the inside out: for an array of number ranges and currency, the scalar becomes the
  // currency range, and then the array of it.
  if (FLIsRangeValueType(type)) scalar = FLRangeValueTypeOf(scalar);
  return FLIsArrayValueType(type) ? FLArrayValueTypeOf(scalar) : scalar;
}

void ToRange(Value& value) { value = Value::Range(value, value); }

void ToCurrency(Value& value) {
  if (!value.IsRange()) return value.SetScaled(value.scaled(), Kind::kCurrency);
  // The bits are handed on so that open and missing bounds stay as they were.
  value = Value::Range(Value::Scaled(value.lower().scaled(), Kind::kCurrency),
                       Value::Scaled(value.upper().scaled(), Kind::kCurrency), value.rangeBits());
}

void ToDateTime(Value& value) {
  if (!value.IsRange()) return value.SetDateTime({value.day(), 0});
  // Whole days must stay in or out. From March 1 to March 3 with both included, the range runs
  // from the first second of the 1st to the last of the 3rd. With both excluded, it starts after
  // the last second of the 1st and ends before the first of the 3rd.
  CKDateTime lower = {value.lower().day(), value.IncludesLower() ? 0 : kLastSecond};
  CKDateTime upper = {value.upper().day(), value.IncludesUpper() ? kLastSecond : 0};
  if (!value.HasLowerBound()) lower.seconds = kNullTime;
  if (!value.HasUpperBound()) upper.seconds = kNullTime;
  value = Value::Range(Value::DateTime(lower), Value::DateTime(upper), value.rangeBits());
}

}  // namespace

bool MakeRangeFromStack(FLEvaluator& evaluator, FLRangeBits bits) {
  const bool hasLower = !(bits & kNoLowerBound);
  const bool hasUpper = !(bits & kNoUpperBound);
  if (!hasLower && !hasUpper) return evaluator.RaiseInternalError();

  FLValueStack& stack = evaluator.stack();
  // With two bounds the lower one lies beneath the upper. With one bound the depth is 0, so
  // `first` and `last` are the same value and nothing is popped below.
  const std::size_t depth = hasLower && hasUpper ? 1 : 0;
  Value& first = stack.ValueAt(depth);
  Value& last = stack.ValueAt(0);
  if (!FLIsBoundKind(first.kind()) || first.kind() != last.kind()) {
    return evaluator.RaiseInternalError();
  }

  const FLValueType type = first.type();
  // The missing side gets a default of the same type, so that both ends agree. The range
  // overwrites the lower slot, and the pop then removes the upper bound.
  first = Value::MakeRangeChecked(hasLower ? first : Value::Default(type),
                                  hasUpper ? last : Value::Default(type), bits);
  stack.PopValues(depth);
  return true;
}

bool MakeArray(FLEvaluator& evaluator, FLValueType arrayType, std::size_t count) {
  FLValueStack& stack = evaluator.stack();
  // The count must be checked before Top takes that many values. A count of zero passes all the
  // checks and pushes an empty array.
  if (!FLIsArrayValueType(arrayType) || count > stack.size()) return evaluator.RaiseInternalError();

  const std::span<Value> values = stack.Top(count);
  const FLValueType elementType = FLArrayElementValueType(arrayType);
  const auto fits = [&](const Value& value) { return value.type() == elementType; };
  if (!std::all_of(values.begin(), values.end(), fits)) return evaluator.RaiseInternalError();

  Value array = Value::Array(arrayType);
  AppendMoved(array.elements(), values);
  stack.PopValues(count);
  return evaluator.PushValue(std::move(array));
}

bool JoinArrays(FLEvaluator& evaluator) {
  FLValueStack& stack = evaluator.stack();
  Value& left = stack.ValueAt(1);
  Value& right = stack.ValueAt(0);
  if (!left.IsArray() || left.type() != right.type()) return evaluator.RaiseInternalError();
  // Tested before anything moves, since a join that stopped halfway would leave elements in both
  // arrays.
  if (left.elements().size() + right.elements().size() > kMaxArraySize) {
    return evaluator.RaiseError(FormulaError::kBadArraySize);
  }
  AppendMoved(left.elements(), right.elements());
  stack.PopValues(1);
  return true;
}

bool ConvertToRange(FLEvaluator& evaluator) {
  Value& top = evaluator.stack().ValueAt(0);
  if (!FLIsBoundKind(top.kind())) return evaluator.RaiseInternalError();
  ToRange(top);
  return true;
}

bool ConvertToRangeArray(FLEvaluator& evaluator) {
  const Value& top = evaluator.stack().ValueAt(0);
  if (!top.IsArray() || !FLIsBoundKind(top.elementKind())) return evaluator.RaiseInternalError();
  // The type check in ConvertItems cannot fail here, as it is given the top's own type; the check
  // above does that work.
  return ConvertItems(evaluator, top.type(), FLRangeValueTypeOf(top.type()), ToRange);
}

// `from` is the type that the top value must already have; any other is an internal error.
bool ConvertToCurrency(FLEvaluator& evaluator, FLValueType from) {
  return ConvertItems(evaluator, from, WithScalar(from, FLValueType::kCurrency), ToCurrency);
}

bool ConvertToDateTime(FLEvaluator& evaluator, FLValueType from) {
  return ConvertItems(evaluator, from, WithScalar(from, FLValueType::kDateTime), ToDateTime);
}

// Takes a lone date only, and gives its last second where ConvertToDateTime gives the first.
bool ConvertToEndOfDay(FLEvaluator& evaluator) {
  return ConvertItems(evaluator, FLValueType::kDate, FLValueType::kDateTime, [](Value& date) {
    date.SetDateTime({date.day(), kLastSecond});
  });
}

}  // namespace tsdb
