#include "formula/runtime/user_functions/argument_lists.h"

#include <algorithm>
#include <optional>
#include <span>

#include "formula/core/parse_list.h"
#include "formula/runtime/user_functions/type_codes.h"
#include "foundation/text/ansi.h"

namespace tsdb {
namespace {

using Kind = FLStackValueKind;
using Value = FLStackValue;

void PutScalar(void* items, std::size_t index, const Value& value, UFLBlocks& blocks) {
  switch (value.kind()) {
    case Kind::kBoolean: return UFLPutItem<std::int16_t>(items, index, value.boolean() ? 1 : 0);
    case Kind::kDate: return UFLPutItem(items, index, value.day());
    case Kind::kTime: return UFLPutItem(items, index, value.seconds());
    case Kind::kDateTime:
      return UFLPutItem(items, index, UFLDateTime{value.day(), value.seconds()});
    case Kind::kString: return UFLPutItem(items, index, blocks.Keep(CKWideToNewAnsi(value.text())));
    default: return UFLPutItem(items, index, value.scaled());
  }
}

// A scalar or a range.
void PutElement(void* items, std::size_t index, const Value& value, UFLBlocks& blocks) {
  if (!value.IsRange()) return PutScalar(items, index, value, blocks);
  PutScalar(items, 2 * index, value.lower(), blocks);
  PutScalar(items, 2 * index + 1, value.upper(), blocks);
}

template <class Bound, class Make>
Value RangeOf(const FLParseTreeNode& literal, Make make) {
  const auto& range = literal.As<FLRangeLiteral<Bound>>();
  return Value::Range(make(range.lower), make(range.upper), range.bits);
}

// None for what libraries are not shown: whole numbers, arrays and anything but a literal.
std::optional<Value> ValueOfLiteral(const FLParseTreeNode& node) {
  using enum FLTokenKind;
  const auto amount = [](double scaled) { return Value::Scaled(scaled); };
  switch (node.kind) {
    case kNumberLiteral:
    case kCurrencyLiteral: return amount(node.number());
    case kBooleanLiteral: return Value::Boolean(node.As<bool>());
    case kDateLiteral: return Value::Date(node.As<CKDay>());
    case kTimeLiteral: return Value::Time(node.As<CKSeconds>());
    case kDateTimeLiteral: return Value::DateTime(node.As<CKDateTime>());
    case kStringLiteral: return Value::String(node.text);
    case kNumberRangeLiteral:
    case kCurrencyRangeLiteral: return RangeOf<double>(node, amount);
    case kDateRangeLiteral: return RangeOf<CKDay>(node, Value::Date);
    case kTimeRangeLiteral: return RangeOf<CKSeconds>(node, Value::Time);
    case kDateTimeRangeLiteral: return RangeOf<CKDateTime>(node, Value::DateTime);
    case kStringRangeLiteral: return RangeOf<KStringW>(node, Value::String);
    default: return std::nullopt;
  }
}

}  // namespace

void UFLArgumentList::Prepend(const FLStackValue& value, UFLParameterType parameter) {
  const FLValueType type = UFLParameterToFLValueType(parameter);
  const bool ofRanges = FLIsRangeValueType(type);
  const auto elements = value.IsArray() ? std::span(value.elements()) : std::span(&value, 1);

  UFLArgumentRecord record = {
      .size = sizeof record, .next = first(), .type = FLValueTypeToUFLValueType(type)};
  void* items = &record.value;
  if (value.IsArray()) {
    const std::size_t elementSize = UFLItemSize(FLScalarKindOf(type)) * (ofRanges ? 2 : 1);
    items = record.value.elements = blocks_.Allocate(elements.size() * elementSize);
    record.count = static_cast<std::uint16_t>(elements.size());
  }
  if (ofRanges) record.rangeFlags = blocks_.Allocate(elements.size());

  for (std::size_t i = 0; i < elements.size(); ++i) {
    PutElement(items, i, elements[i], blocks_);
    if (ofRanges) record.rangeFlags[i] = UFLRangeFlagsFromFL(elements[i].rangeBits());
  }
  records_.push_front(record);
}

UFLConstantArgumentList::UFLConstantArgumentList(const FLParseTreeNode* arguments) {
  const FLParseTreeNodeList items = FLListItems(arguments);
  for (auto item = items.rbegin(); item != items.rend(); ++item) Prepend(**item);
}

void UFLConstantArgumentList::Prepend(const FLParseTreeNode& argument) {
  UFLConstantArgumentRecord record = {.size = sizeof record,
                                      .next = first(),
                                      .status = UFL_VALUE_UNKNOWN,
                                      .type = FLValueTypeToUFLValueType(argument.type)};
  if (argument.type == FLValueType::kString) {
    record.stringSize = static_cast<std::int16_t>(std::min<std::int32_t>(argument.size, INT16_MAX));
  }
  if (const std::optional<Value> value = ValueOfLiteral(argument)) {
    record.status = UFL_VALUE_GIVEN;
    PutElement(&record.value, 0, *value, blocks_);
    if (value->IsRange()) record.rangeFlags = blocks_.Keep({value->rangeBits()});
  }
  records_.push_front(record);
}

}  // namespace tsdb
