/*
 * Turns a value on the evaluator's stack into the literal node that stands for it. FLNewConstant
 * picks the literal by the kind of the value and hands ranges and arrays to helpers; the array
 * helper calls it again for each element. A kind without a literal gives null, which passes up
 * through the helpers to the caller.
 */
#include "formula/compiler/simplify/literals.h"

#include <utility>

#include "formula/core/parse_list.h"

namespace tsdb {
namespace {

using enum FLTokenKind;
using Kind = FLStackValueKind;
using Value = FLStackValue;

// The cast drops any fraction, and the value must fit in 32 bits.
std::int32_t WholeNumberOf(const Value& value) { return static_cast<std::int32_t>(value.number()); }

FLNodePtr NewRange(const Value& range, FLSourceSpan span) {
  // Bound is deduced from both ends, so the two must have the same type.
  const auto literal = [&]<class Bound>(FLTokenKind kind, const Bound& lower, const Bound& upper) {
    return FLNewLiteral(kind, FLRangeLiteral<Bound>{lower, upper, range.rangeBits()}, span);
  };
  const Value& lower = range.lower();
  const Value& upper = range.upper();
  switch (range.boundKind()) {
    case Kind::kNumber: return literal(kNumberRangeLiteral, lower.scaled(), upper.scaled());
    case Kind::kCurrency: return literal(kCurrencyRangeLiteral, lower.scaled(), upper.scaled());
    case Kind::kWholeNumber:
      return literal(kWholeNumberRangeLiteral, WholeNumberOf(lower), WholeNumberOf(upper));
    case Kind::kDate: return literal(kDateRangeLiteral, lower.day(), upper.day());
    case Kind::kTime: return literal(kTimeRangeLiteral, lower.seconds(), upper.seconds());
    case Kind::kDateTime: return literal(kDateTimeRangeLiteral, lower.dateTime(), upper.dateTime());
    case Kind::kString: return literal(kStringRangeLiteral, lower.text(), upper.text());
    // Bounds of the remaining kinds, boolean for one, have no range literal.
    default: return nullptr;
  }
}

FLNodePtr NewArray(const Value& array, FLSourceSpan span) {
  FLChainBuilder elements(kList);
  for (const Value& element : array.elements()) {
    FLNodePtr literal = FLNewConstant(element, span);
    // One element without a literal gives up the whole array, rather than leave a gap that would
    // shift later elements.
    if (!literal) return nullptr;
    elements.Append(std::move(literal));
  }
  FLNodePtr node = FLNewNode(kArrayLiteral, span, elements.Finish());
  // Taken from the value and not from the elements, so an empty array keeps its type too.
  node->type = array.type();
  return node;
}

}  // namespace

FLNodePtr FLNewConstant(const FLStackValue& value, FLSourceSpan span) {
  switch (value.kind()) {
    // Numbers and currency amounts hand on their scaled form as it is, without a detour through
    // number().
    case Kind::kNumber: return FLNewNumberLiteral(value.scaled(), span);
    case Kind::kCurrency: return FLNewLiteral(kCurrencyLiteral, value.scaled(), span);
    case Kind::kWholeNumber: return FLNewLiteral(kWholeNumberLiteral, WholeNumberOf(value), span);
    case Kind::kBoolean: return FLNewBooleanLiteral(value.boolean(), span);
    case Kind::kDate: return FLNewLiteral(kDateLiteral, value.day(), span);
    case Kind::kTime: return FLNewLiteral(kTimeLiteral, value.seconds(), span);
    case Kind::kDateTime: return FLNewLiteral(kDateTimeLiteral, value.dateTime(), span);
    case Kind::kString: return FLNewStringLiteral(value.text(), span);
    case Kind::kRange: return NewRange(value, span);
    case Kind::kArray: return NewArray(value, span);
    default: return nullptr;
  }
}

}  // namespace tsdb
