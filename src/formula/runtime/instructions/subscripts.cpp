/*
 * Turns subscripts into positions from 0 and cuts the selected part out of a string or array in
 * place. Ordinal settles sign and limits, IndexToPosition and RangeToSpan build on it, and the
 * stack operations apply what they return. Strings pass kMaxStringLength as the maximum and so may
 * be indexed past their end, while arrays pass their own count. ElementPosition and ElementSpan
 * hold the array rules apart from the stack, for arrays that are not on it.
 */
#include "formula/runtime/instructions/subscripts.h"

#include <algorithm>
#include <utility>

#include "formula/runtime/scaled_numbers.h"

namespace tsdb {
namespace {

using Kind = FLStackValueKind;

// From 1 to `maximum`, else none.
std::optional<std::size_t> Ordinal(std::int64_t index, std::size_t length, std::size_t maximum) {
  // With a length of 5, -1 becomes 5 and -5 becomes 1; -6 becomes 0 and is refused below, as a
  // plain 0 is.
  if (index < 0) index += static_cast<std::int64_t>(length) + 1;
  // cmp_greater compares the signed index with the unsigned maximum by value, with no conversion
  // that could change either.
  if (index < 1 || std::cmp_greater(index, maximum)) return std::nullopt;
  return static_cast<std::size_t>(index);
}

std::optional<std::size_t> Ordinal(const FLStackValue& index, std::size_t length,
                                   std::size_t maximum) {
  // A subscript whose rounded value is not available as a 32-bit number selects nothing.
  const std::optional<std::int32_t> rounded = ValueToRoundedWholeNumber(index.scaled());
  return rounded ? Ordinal(*rounded, length, maximum) : std::nullopt;
}

std::optional<std::size_t> IndexToPosition(const FLStackValue& index, std::size_t length,
                                           std::size_t maximum) {
  const std::optional<std::size_t> ordinal = Ordinal(index, length, maximum);
  return ordinal ? std::optional(*ordinal - 1) : std::nullopt;
}

std::optional<FLSpan> RangeToSpan(const FLStackValue& range, std::size_t length,
                                  std::size_t maximum) {
  const bool hasLower = range.HasLowerBound();
  const bool hasUpper = range.HasUpperBound();
  const auto first =
      hasLower ? Ordinal(range.lower(), length, maximum) : Ordinal(1, length, maximum);
  const auto last = hasUpper ? Ordinal(range.upper(), length, maximum)
                             : Ordinal(static_cast<std::int64_t>(length), length, maximum);
  if (!first || !last) return std::nullopt;

  std::size_t lower = *first;
  std::size_t upper = *last;
  bool takesLower = !hasLower || range.IncludesLower();
  bool takesUpper = !hasUpper || range.IncludesUpper();
  // Bounds may come in either order, and each keeps its own inclusion when they change places.
  // With a length of 5, -1 to 2 is first 5 to 2 and then 2 to 5.
  if (upper < lower && hasLower && hasUpper) {
    std::swap(lower, upper);
    std::swap(takesLower, takesUpper);
  }
  upper = std::max(upper, lower);

  // Ordinals are at least 1, so taking 1 off cannot wrap. 2 to 4 gives {1, 4}, and {2, 3} without
  // its bounds. From 8 upward in a string of 5 gives {5, 5}: the start is held to the end, so the
  // span's length is never negative.
  const std::size_t end = std::min(takesUpper ? upper : upper - 1, length);
  return FLSpan{std::min(takesLower ? lower - 1 : lower, end), end};
}

bool IsNumericRange(const FLStackValue& value) {
  return value.IsRange() && FLIsNumericKind(value.boundKind());
}

bool KeepCharacters(FLValueStack& stack, FLSpan span) {
  FLStackValue& string = stack.ValueAt(1);
  const std::u16string_view text = string.text();
  // substr throws when the start lies past the end, hence the cap; a count that runs over the end
  // is cut by substr itself.
  string.SetString(text.substr(std::min(span.start, text.size()), span.end - span.start));
  stack.PopValues(1);
  return true;
}

}  // namespace

std::optional<std::size_t> ElementPosition(FLEvaluator& evaluator, const FLStackValue& index,
                                           std::size_t count) {
  if (!index.IsNumeric()) {
    evaluator.RaiseInternalError();
    return std::nullopt;
  }
  const std::optional<std::size_t> position = IndexToPosition(index, count, count);
  if (!position) evaluator.RaiseError(FormulaError::kBadArraySubscript);
  return position;
}

std::optional<FLSpan> ElementSpan(FLEvaluator& evaluator, const FLStackValue& range,
                                  std::size_t count) {
  if (!IsNumericRange(range)) {
    evaluator.RaiseInternalError();
    return std::nullopt;
  }
  const std::optional<FLSpan> span = RangeToSpan(range, count, count);
  // A range can be within limits and still select nothing, such as 2 to 2 without its bounds. For
  // an array that is an error.
  if (span && span->start < span->end) return span;
  evaluator.RaiseError(FormulaError::kBadArraySubscript);
  return std::nullopt;
}

bool StringIndex(FLEvaluator& evaluator) {
  const FLStackValue& string = evaluator.stack().ValueAt(1);
  const FLStackValue& index = evaluator.stack().ValueAt(0);
  if (string.kind() != Kind::kString || !index.IsNumeric()) return evaluator.RaiseInternalError();

  // Index 8 of a string of 5 gives position 7, which KeepCharacters turns into an empty string.
  const auto position = IndexToPosition(index, string.text().size(), kMaxStringLength);
  if (!position) return evaluator.RaiseError(FormulaError::kBadStringSubscript);
  return KeepCharacters(evaluator.stack(), {*position, *position + 1});
}

bool StringRange(FLEvaluator& evaluator) {
  const FLStackValue& string = evaluator.stack().ValueAt(1);
  const FLStackValue& range = evaluator.stack().ValueAt(0);
  if (string.kind() != Kind::kString || !IsNumericRange(range)) {
    return evaluator.RaiseInternalError();
  }

  const std::optional<FLSpan> span = RangeToSpan(range, string.text().size(), kMaxStringLength);
  if (!span) return evaluator.RaiseError(FormulaError::kBadStringSubscript);
  return KeepCharacters(evaluator.stack(), *span);
}

bool ArrayIndex(FLEvaluator& evaluator) {
  FLValueStack& stack = evaluator.stack();
  FLStackValue& array = stack.ValueAt(1);
  if (!array.IsArray()) return evaluator.RaiseInternalError();
  const auto position = ElementPosition(evaluator, stack.ValueAt(0), array.elements().size());
  if (!position) return false;

  // The element is moved out first, because assigning to `array` replaces the elements that it
  // lives in.
  FLStackValue element = std::move(array.elements()[*position]);
  array = std::move(element);
  stack.PopValues(1);
  return true;
}

bool ArrayRange(FLEvaluator& evaluator) {
  FLValueStack& stack = evaluator.stack();
  if (!stack.ValueAt(1).IsArray()) return evaluator.RaiseInternalError();
  std::vector<FLStackValue>& elements = stack.ValueAt(1).elements();
  const std::optional<FLSpan> span = ElementSpan(evaluator, stack.ValueAt(0), elements.size());
  if (!span) return false;

  // The tail goes first, while positions still count from the old start. For {1, 3} of five
  // elements, three are kept and then the first is erased, which leaves the second and third.
  elements.resize(span->end);
  elements.erase(elements.begin(), elements.begin() + static_cast<std::ptrdiff_t>(span->start));
  stack.PopValues(1);
  return true;
}

}  // namespace tsdb
