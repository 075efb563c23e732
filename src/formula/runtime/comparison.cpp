/*
 * Compares the values of the formula engine, be they scalars, ranges or arrays. CompareTo chooses
 * a routine by the shape of the right-hand value, and an array sends each element back through
 * CompareTo until one settles the answer. An empty optional means that the comparison does not
 * apply to these kinds, which is not the same as false. Ranges are seen through OrderedRange, so
 * bounds given in reverse compare like ordered ones. The form of CompareTo for values that may
 * change first rounds a pair of numbers in place, then goes the same way.
 */
#include "formula/runtime/comparison.h"

#include <algorithm>
#include <utility>

#include "formula/runtime/scaled_numbers.h"
#include "formula/runtime/text_search.h"
#include "foundation/text/characters.h"
#include "foundation/text/compare.h"
#include "foundation/text/string_edit.h"
#include "foundation/text/wildcard.h"

namespace tsdb {
namespace {

using Kind = FLStackValueKind;

// Number and currency mix freely. Other kinds must be identical, so a date does not fit a
// date-time.
bool KindsFit(Kind a, Kind b) {
  const auto isAmount = [](Kind kind) { return kind == Kind::kNumber || kind == Kind::kCurrency; };
  return a == b || (isAmount(a) && isAmount(b));
}

// Kinds that do not fit come out as unordered, which is neither less, equal nor greater, so tests
// such as `== 0` and `> 0` fail.
std::partial_ordering Order(const FLStackValue& a, const FLStackValue& b, bool caseSensitive) {
  return CompareScalars(a, b, caseSensitive).value_or(std::partial_ordering::unordered);
}

// A range seen with its bounds in order.
struct OrderedRange {
  struct Bound {
    // Points into the range itself, which must therefore outlive the OrderedRange.
    const FLStackValue* value;  // null when absent
    bool included;
  };

  OrderedRange(const FLStackValue& range, bool caseSensitive)
      : lower{range.HasLowerBound() ? &range.lower() : nullptr, range.IncludesLower()},
        upper{range.HasUpperBound() ? &range.upper() : nullptr, range.IncludesUpper()},
        reversed(lower.value && upper.value &&
                 Order(*lower.value, *upper.value, caseSensitive) > 0) {
    // Each bound takes its included flag along: from 10 included to 1 excluded becomes from 1
    // excluded to 10 included.
    if (reversed) std::swap(lower, upper);
  }

  // Both bounds must stay declared before `reversed`: members are initialised in this order, and
  // its initialiser reads them.
  Bound lower;
  Bound upper;
  bool reversed;
};

using Bound = OrderedRange::Bound;

// `side` is kLess for a lower bound and kGreater for an upper one.
bool LiesBeyond(const FLStackValue& value, Bound bound, FLComparison side, bool caseSensitive) {
  // Nothing lies beyond a side that is open.
  if (!bound.value) return false;
  const std::partial_ordering order = Order(value, *bound.value, caseSensitive);
  // A value equal to an excluded bound counts as beyond it: 5 lies beyond an upper bound of 5 that
  // is not included.
  return Satisfies(order, side) || (order == 0 && !bound.included);
}

// Whether `a` extends further than `b` on the given side. At equal values an included bound
// reaches further than an excluded one.
bool ReachesFurther(Bound a, Bound b, FLComparison side, bool caseSensitive) {
  // With a side open, the answer is true only if `b` has a bound there and `a` has none; two open
  // sides are a tie.
  if (!a.value || !b.value) return b.value != nullptr;
  const std::partial_ordering order = Order(*a.value, *b.value, caseSensitive);
  return Satisfies(order, side) || (order == 0 && a.included && !b.included);
}

bool SameBound(Bound a, Bound b, bool caseSensitive) {
  if (a.included != b.included) return false;
  // Two absent bounds are the same, an absent and a present one are not.
  if (!a.value || !b.value) return a.value == b.value;
  return Order(*a.value, *b.value, caseSensitive) == 0;
}

// Less looks only at the lower bounds and greater only at the upper ones, so both can hold at
// once: 1 to 10 is less than 3 to 5 because 1 < 3, and greater because 10 > 5.
std::optional<bool> CompareRanges(FLComparison comparison, const FLStackValue& first,
                                  const FLStackValue& second, bool caseSensitive) {
  if (!KindsFit(first.boundKind(), second.boundKind())) return std::nullopt;
  const OrderedRange a(first, caseSensitive);
  const OrderedRange b(second, caseSensitive);
  switch (comparison) {
    case FLComparison::kEqual:
      return SameBound(a.lower, b.lower, caseSensitive) &&
             SameBound(a.upper, b.upper, caseSensitive);
    case FLComparison::kLess: return ReachesFurther(a.lower, b.lower, comparison, caseSensitive);
    case FLComparison::kGreater: return ReachesFurther(a.upper, b.upper, comparison, caseSensitive);
    default: return std::nullopt;
  }
}

// A value is less than a range when it lies below all of it, and greater when above. For 1 to 5
// with 5 excluded, the value 5 is greater than the range and not in it.
std::optional<bool> CompareWithRange(FLComparison comparison, const FLStackValue& value,
                                     const FLStackValue& bounds, bool caseSensitive) {
  if (!KindsFit(value.kind(), bounds.boundKind())) return std::nullopt;
  const OrderedRange range(bounds, caseSensitive);
  switch (comparison) {
    case FLComparison::kLess: return LiesBeyond(value, range.lower, comparison, caseSensitive);
    case FLComparison::kGreater: return LiesBeyond(value, range.upper, comparison, caseSensitive);
    case FLComparison::kIn:
      return !LiesBeyond(value, range.lower, FLComparison::kLess, caseSensitive) &&
             !LiesBeyond(value, range.upper, FLComparison::kGreater, caseSensitive);
    default: return std::nullopt;
  }
}

// The comparison holds for an array if it holds for at least one element; for an empty array whose
// kind fits, it is false.
std::optional<bool> CompareWithArray(FLComparison comparison, const FLStackValue& value,
                                     const FLStackValue& array, bool caseSensitive) {
  const bool ofRanges = array.elementKind() == Kind::kRange;
  // A scalar is matched with the bounds of an array's ranges, but a range with the ranges
  // themselves.
  const Kind wanted = ofRanges && !value.IsRange() ? array.boundKind() : array.elementKind();
  if (!KindsFit(value.kind(), wanted)) return std::nullopt;
  // Membership in an array of plain values means equality. Left as kIn, two strings would be
  // tested for containment, and "a" would be found in an array that holds only "abc".
  if (comparison == FLComparison::kIn && !ofRanges) comparison = FLComparison::kEqual;

  for (const FLStackValue& element : array.elements()) {
    const std::optional<bool> holds = value.CompareTo(comparison, element, caseSensitive);
    // An element that cannot be compared ends the search just as a match does.
    if (!holds || *holds) return holds;
  }
  return false;
}

std::optional<bool> CompareWithScalar(FLComparison comparison, const FLStackValue& a,
                                      const FLStackValue& b, bool caseSensitive) {
  using enum FLComparison;
  // These three are defined for two strings only.
  if (comparison == kLike || comparison == kStartsWith || comparison == kIn) {
    if (a.kind() != Kind::kString || b.kind() != Kind::kString) return std::nullopt;
    if (comparison == kLike) return CKWildcardMatch(a.text(), b.text(), caseSensitive);
    if (comparison == kStartsWith) return CKStartsWith(a.text(), b.text(), caseSensitive);
    // Here `a` is the text sought and `b` the text searched.
    return FLTextSearch(a.text()).FindIn(b.text()).has_value();
  }

  const auto order = CompareScalars(a, b, caseSensitive);
  if (!order) return std::nullopt;
  // For booleans these two are false whatever the values, even when they are equal.
  if (a.kind() == Kind::kBoolean && (comparison == kGreaterOrEqual || comparison == kLessOrEqual)) {
    return false;
  }
  return Satisfies(*order, comparison);
}

}  // namespace

// Trailing blanks do not count, so "ab  " equals "ab". Only the local views are shortened, not the
// strings.
std::strong_ordering CompareStrings(std::u16string_view a, std::u16string_view b,
                                    bool caseSensitive) {
  a.remove_suffix(CKStrCountTrailingBlanks(a));
  b.remove_suffix(CKStrCountTrailingBlanks(b));
  // This goes by character codes, so "B" comes before "a"; the comparison below, in lower case,
  // puts it after.
  if (caseSensitive) return a.compare(b) <=> 0;
  return std::lexicographical_compare_three_way(
      a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
        // Equal characters are settled without converting them.
        return x == y ? std::strong_ordering::equal : CKToLower(x) <=> CKToLower(y);
      });
}

std::optional<std::partial_ordering> CompareScalars(const FLStackValue& a, const FLStackValue& b,
                                                    bool caseSensitive) {
  // Once the kinds fit, the kind of `a` alone can choose the case.
  if (!KindsFit(a.kind(), b.kind())) return std::nullopt;
  switch (a.kind()) {
    case Kind::kNumber:
    case Kind::kCurrency:
    // A whole number gets here only with another whole number, since KindsFit does not count it as
    // an amount.
    case Kind::kWholeNumber: return CompareNumbers(a.scaled(), b.scaled());
    case Kind::kBoolean: return a.boolean() <=> b.boolean();
    case Kind::kDate:
    case Kind::kTime:
    case Kind::kDateTime: return a.dateTime() <=> b.dateTime();
    case Kind::kString: return CompareStrings(a.text(), b.text(), caseSensitive);
    default: return std::nullopt;
  }
}

void FLStackValue::NormalizeRange(bool caseSensitive) {
  // A range with an open side is never reversed, so it is left as it is.
  if (!IsRange() || !OrderedRange(*this, caseSensitive).reversed) return;
  std::swap(lower(), upper());
  // The included flags must change places with the values, or an excluded end would pass to the
  // other bound.
  bits_ = FLSwapIncludedBits(bits_);
}

std::optional<bool> FLStackValue::CompareTo(FLComparison comparison, const FLStackValue& other,
                                            bool caseSensitive) const {
  // Arrays are tested first, so a range on the left can also be looked up in one. A range on the
  // left of a scalar ends in CompareWithScalar, where the kinds do not fit and the answer is
  // empty.
  if (other.IsArray()) return CompareWithArray(comparison, *this, other, caseSensitive);
  if (!other.IsRange()) return CompareWithScalar(comparison, *this, other, caseSensitive);
  return IsRange() ? CompareRanges(comparison, *this, other, caseSensitive)
                   : CompareWithRange(comparison, *this, other, caseSensitive);
}

// Rounds both operands themselves, not copies, and only when both are numeric.
std::optional<bool> FLStackValue::CompareTo(FLComparison comparison, FLStackValue& other,
                                            bool caseSensitive) {
  if (IsNumeric() && other.IsNumeric()) {
    RoundNumber();
    other.RoundNumber();
  }
  // Without as_const this call would choose the same overload again and never end.
  return std::as_const(*this).CompareTo(comparison, std::as_const(other), caseSensitive);
}

}  // namespace tsdb
