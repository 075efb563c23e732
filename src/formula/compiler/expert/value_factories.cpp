// How the values of the Formula Expert are made from a parse tree, and from the host's values.

#include <cstring>

#include "formula/compiler/expert/values.h"
#include "formula/core/parse_list.h"

namespace tsdb {
namespace {

using Number = FormulaExpertNumberValue;
using Currency = FormulaExpertCurrencyValue;
using Boolean = FormulaExpertBooleanValue;
using Date = FormulaExpertDateValue;
using Time = FormulaExpertTimeValue;
using DateTime = FormulaExpertDateTimeValue;
using String = FormulaExpertStringValue;

// Both bounds are built, even one that the bits mark as absent. The constructor of
// FormulaExpertRangeValue then drops the marked one, so what the literal holds in its place never
// shows.
template <class Value, class Bound>
FormulaExpertValuePtr NewRange(const FLRangeLiteral<Bound>& range) {
  return std::make_unique<FormulaExpertRangeValue>(
      std::make_unique<Value>(range.lower), std::make_unique<Value>(range.upper), range.bits);
}

// Whole-number bounds are plain, but a Number holds a scaled value. The bits say nothing of
// magnitude and pass through unchanged.
FLRangeLiteral<double> Scaled(const FLRangeLiteral<std::int32_t>& range) {
  return {range.lower * kNumberScale, range.upper * kNumberScale, range.bits};
}

// The host's bytes need not be aligned.
template <class Stored>
Stored Read(const void* bytes) {
  Stored value{};
  // The host must supply at least as many bytes as Stored takes.
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

FormulaExpertValuePtr FormulaExpertValue::CreateFromNode(const FLParseTreeNode& node) {
  using enum FLTokenKind;
  switch (node.kind) {
    case kNumberLiteral: return std::make_unique<Number>(node.number());
    // This literal is not scaled yet: 5 becomes 5 * kNumberScale, and so equals the value made
    // from a kNumberLiteral for 5.
    case kWholeNumberLiteral:
      return std::make_unique<Number>(node.As<std::int32_t>() * kNumberScale);
    case kCurrencyLiteral: return std::make_unique<Currency>(node.number());
    case kBooleanLiteral: return std::make_unique<Boolean>(node.As<bool>());
    case kDateLiteral: return std::make_unique<Date>(node.As<CKDay>());
    case kTimeLiteral: return std::make_unique<Time>(node.As<CKSeconds>());
    case kDateTimeLiteral: return std::make_unique<DateTime>(node.As<CKDateTime>());
    case kStringLiteral: return std::make_unique<String>(node.text);

    case kNumberRangeLiteral: return NewRange<Number>(node.As<FLRangeLiteral<double>>());
    case kWholeNumberRangeLiteral:
      return NewRange<Number>(Scaled(node.As<FLRangeLiteral<std::int32_t>>()));
    case kCurrencyRangeLiteral: return NewRange<Currency>(node.As<FLRangeLiteral<double>>());
    case kDateRangeLiteral: return NewRange<Date>(node.As<FLRangeLiteral<CKDay>>());
    case kTimeRangeLiteral: return NewRange<Time>(node.As<FLRangeLiteral<CKSeconds>>());
    case kDateTimeRangeLiteral: return NewRange<DateTime>(node.As<FLRangeLiteral<CKDateTime>>());
    case kStringRangeLiteral: return NewRange<String>(node.As<FLRangeLiteral<KStringW>>());

    // A call is read as the list of its arguments. The name of the function is not kept.
    case kArrayLiteral:
    case kFunctionCall: return FormulaExpertArrayValue::CreateFromNode(node);
    default: return nullptr;
  }
}

std::unique_ptr<FormulaExpertArrayValue> FormulaExpertArrayValue::CreateFromNode(
    const FLParseTreeNode& node) {
  // A call has its arguments in the second child, as the first names the function; an array
  // literal has its elements in the first.
  const FLNodePtr& list = node.kind == FLTokenKind::kFunctionCall ? node.second : node.first;
  FormulaExpertValuesArray elements;
  for (const FLParseTreeNode* item : FLListItems(list.get())) {
    elements.push_back(FormulaExpertValue::CreateFromNode(*item));
    // One item without a value gives up the whole list. So no element made here is null, which
    // Clone and GetDisplayText of the array rely on when they call each element unchecked.
    if (!elements.back()) return nullptr;
  }
  // An empty list gives an array without elements, not null; its type still comes from the node.
  return std::make_unique<FormulaExpertArrayValue>(node.type, std::move(elements));
}

FormulaExpertValuePtr FormulaExpertValue::CreateFromHostValue(const void* bytes, DbValueType type) {
  if (!bytes) return nullptr;
  switch (type) {
    case kDbNumber: return std::make_unique<Number>(Read<double>(bytes));
    case kDbCurrency: return std::make_unique<Currency>(Read<double>(bytes));
    // The host keeps a boolean in 16 bits, and each value but zero counts as true.
    case kDbBoolean: return std::make_unique<Boolean>(Read<std::int16_t>(bytes) != 0);
    case kDbDate: return std::make_unique<Date>(Read<CKDay>(bytes));
    case kDbTime: return std::make_unique<Time>(Read<CKSeconds>(bytes));
    case kDbDateTime: return std::make_unique<DateTime>(Read<CKDateTime>(bytes));
    // No length comes with the bytes, so the text has to end with a null character.
    case kDbString: return std::make_unique<String>(static_cast<const char16_t*>(bytes));
    default: return nullptr;
  }
}

}  // namespace tsdb
