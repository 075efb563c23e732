// Making arrays, and what lies at the ends of arrays and ranges. Maximum and Minimum also summarise
// fields.

#include <algorithm>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/summaries.h"
#include "formula/runtime/call.h"

namespace tsdb {
namespace {

using namespace builtin;

// An end is named by how what lies nearer to it compares.
constexpr FLComparison kLower = FLComparison::kLess;
constexpr FLComparison kUpper = FLComparison::kGreater;

// The call is turned into an array while it is checked, so its row names no function to run.
bool CheckMakeArray(FLCallSite& call) { return call.BecomesArray(); }

// A scalar is its own two bounds.
bool CheckBoundQuestion(FLCallSite& call) {
  if (!call.RequireCount(1, 1)) return false;
  const FLValueType type = call.TypeOf(1);
  if (FLIsRangeValueType(type)) return call.Returns(Type::kBoolean);
  // Booleans and arrays of them have no range type, and so no bounds to ask about.
  if (FLRangeValueTypeOf(type) == Type::kInvalid) {
    return call.Fail(FormulaError::kNotRangeable, call.Argument(1));
  }
  // The answer is already known, so the call is replaced by a literal, which keeps the place of
  // the call in the source.
  return call.Becomes(FLNewBooleanLiteral(true, call.node().span));
}

// IncludesBound has to compare strings to find the outermost range; asking whether a bound exists
// compares nothing, so CheckBoundQuestion alone does not note the dependency.
bool CheckIncludesBound(FLCallSite& call) {
  if (call.TypeOf(1) == Type::kStringRange || call.TypeOf(1) == Type::kStringRangeArray) {
    call.Uses(FLDependency::kStringComparison);
  }
  return CheckBoundQuestion(call);
}

template <FLSummaryOperation kOperation>
bool CheckExtreme(FLCallSite& call) {
  const FLValueType type = call.TypeOf(1);
  // A plain scalar is taken as something to summarise; ranges and arrays are worked out by
  // Extreme. Their result is the scalar inside, so an array of date ranges gives a date.
  if (!FLIsRangeValueType(type) && !FLIsArrayValueType(type)) {
    return FLCheckSummary(call, kOperation, kAnySummarized);
  }
  if (type == Type::kStringArray) call.Uses(FLDependency::kStringComparison);
  return call.RequireCount(1, 1) && call.Returns(FLScalarValueType(type));
}

// The elements of an array, or else the one value.
std::span<FLStackValue> ItemsOf(FLStackValue& value) {
  // The span points at the value itself and not at a copy, so changes made through it reach the
  // argument.
  return value.IsArray() ? std::span(value.elements()) : std::span(&value, 1);
}

bool HasBound(const FLStackValue& range, FLComparison end) {
  return end == kLower ? range.HasLowerBound() : range.HasUpperBound();
}

// The earliest of the argument's items that reach furthest, normalised if it is a range. Null for
// an empty array.
FLStackValue* Outermost(FLCall& call, FLComparison end) {
  FLStackValue* chosen = nullptr;
  for (FLStackValue& item : ItemsOf(call.Argument(1))) {
    // A later item has to be strictly further out to replace the chosen one: in 3, 7, 7 the upper
    // end picks the first 7.
    if (!chosen || item.CompareTo(end, *chosen, call.caseSensitive()) == true) chosen = &item;
  }
  if (chosen) chosen->NormalizeRange(call.caseSensitive());
  return chosen;
}

// An empty array gives true, as all_of does.
template <FLComparison kEnd>
bool AllHaveBound(FLCall& call) {
  const std::span<FLStackValue> ranges = ItemsOf(call.Argument(1));
  const auto hasIt = [](const FLStackValue& range) { return HasBound(range, kEnd); };
  return call.ReturnBoolean(std::all_of(ranges.begin(), ranges.end(), hasIt));
}

template <FLComparison kEnd>
bool IncludesBound(FLCall& call) {
  const FLStackValue* range = Outermost(call, kEnd);
  // Agrees with AllHaveBound on an empty array.
  if (!range) return call.ReturnBoolean(true);
  const bool included = kEnd == kLower ? range->IncludesLower() : range->IncludesUpper();
  // The included bit and the absent-bound bit are separate, so the first one proves nothing
  // without the second test.
  return call.ReturnBoolean(included && HasBound(*range, kEnd));
}

template <FLComparison kEnd>
bool Extreme(FLCall& call) {
  FLStackValue* item = Outermost(call, kEnd);
  // An empty array has no element to return, so this is an error here.
  if (!item) return call.RaiseError(FormulaError::kBadArraySize);
  // For the ranges 1 to 5 and 3 to 9, Maximum chooses the second and returns its upper bound, 9.
  if (item->IsRange()) item = kEnd == kLower ? &item->lower() : &item->upper();
  return call.Return(std::move(*item));
}

// Answers with the number of elements, so 4, 5, 6 gives 3.
bool UBound(FLCall& call) {
  return call.ReturnNumber(static_cast<double>(call.Elements(1).size()));
}

// Each run function must get the same end as its name: Maximum goes with kUpper and Minimum with
// kLower.
constexpr FLBuiltIn kRows[] = {
    Rewritten(kMakeArray, u"MakeArray", CheckMakeArray).InBasic(u"Array"),
    Function(kUBound, u"UBound", Type::kNumber, {kAnyArray}, UBound),
    Irregular(kHasLowerBound, u"HasLowerBound", CheckBoundQuestion, AllHaveBound<kLower>),
    Irregular(kHasUpperBound, u"HasUpperBound", CheckBoundQuestion, AllHaveBound<kUpper>),
    Irregular(kIncludesLowerBound, u"IncludesLowerBound", CheckIncludesBound,
              IncludesBound<kLower>),
    Irregular(kIncludesUpperBound, u"IncludesUpperBound", CheckIncludesBound,
              IncludesBound<kUpper>),
    Irregular(kMaximum, u"Maximum", CheckExtreme<FLSummaryOperation::kMaximum>, Extreme<kUpper>),
    Irregular(kMinimum, u"Minimum", CheckExtreme<FLSummaryOperation::kMinimum>, Extreme<kLower>),
};

}  // namespace

std::span<const FLBuiltIn> FLBoundBuiltIns() { return kRows; }

}  // namespace tsdb
