// How the values of formulas are ordered. FLStackValue::CompareTo builds on these.
#pragma once

#include <compare>
#include <optional>
#include <string_view>

#include "formula/runtime/stack_value.h"

namespace tsdb {

// Unit by unit, and without the blanks at their ends.
std::strong_ordering CompareStrings(std::u16string_view a, std::u16string_view b,
                                    bool caseSensitive);

// Two scalars of one kind, number and currency counting as one; else none. False comes before true,
// and a null date or time before any other.
std::optional<std::partial_ordering> CompareScalars(const FLStackValue& a, const FLStackValue& b,
                                                    bool caseSensitive);

// Whether an order is what one of the five ordering comparisons asks for.
constexpr bool Satisfies(std::partial_ordering order, FLComparison comparison) {
  switch (comparison) {
    case FLComparison::kEqual: return order == 0;
    case FLComparison::kLess: return order < 0;
    case FLComparison::kGreater: return order > 0;
    case FLComparison::kGreaterOrEqual: return order >= 0;
    case FLComparison::kLessOrEqual: return order <= 0;
    default: return false;
  }
}

}  // namespace tsdb
