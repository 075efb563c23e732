#include "formula/runtime/user_functions/result_room.h"

#include <string_view>

#include "formula/runtime/user_functions/type_codes.h"
#include "foundation/text/ansi.h"

namespace tsdb {

using Kind = FLStackValueKind;

UFLResultRoom::UFLResultRoom(UFLCallRecord& record, FLValueType type, UFLCapacity capacity)
    : record_(record),
      type_(type),
      kind_(FLScalarKindOf(type)),
      ofRanges_(FLIsRangeValueType(type)),
      capacity_(capacity) {
  if (FLIsArrayValueType(type)) {
    PrepareArray();
  } else if (kind_ == Kind::kString) {
    record.result.text[0] = ownTexts_[0];
    if (ofRanges_) record.result.text[1] = ownTexts_[1];
  }
  if (ofRanges_) record.rangeFlags = rangeFlags_;
}

void UFLResultRoom::PrepareArray() {
  const std::size_t itemCount = std::size_t{capacity_.elements} * (ofRanges_ ? 2 : 1);
  items_ = record_.result.elements = blocks_.Allocate(itemCount * UFLItemSize(kind_));
  record_.count = capacity_.elements;
  if (ofRanges_) rangeFlags_ = blocks_.Allocate(capacity_.elements);
  if (kind_ != Kind::kString) return;
  for (std::size_t i = 0; i < itemCount; ++i) {
    UFLPutItem(items_, i, blocks_.Allocate(capacity_.textBytes));
  }
}

std::optional<FLStackValue> UFLResultRoom::Read() const {
  if (!FLIsArrayValueType(type_)) return ReadElement(0);
  const std::size_t count = record_.count;
  if (count > capacity_.elements || count > kMaxArraySize) return std::nullopt;

  FLStackValue array = FLStackValue::Array(type_);
  array.elements().reserve(count);
  for (std::size_t i = 0; i < count; ++i) array.elements().push_back(ReadElement(i));
  return array;
}

FLStackValue UFLResultRoom::ReadElement(std::size_t index) const {
  if (!ofRanges_) return ReadScalar(index);
  return FLStackValue::Range(ReadScalar(2 * index), ReadScalar(2 * index + 1),
                             UFLRangeFlagsFromFL(rangeFlags_[index]));
}

FLStackValue UFLResultRoom::ReadScalar(std::size_t index) const {
  switch (kind_) {
    case Kind::kBoolean: return FLStackValue::Boolean(UFLGetItem<std::int16_t>(items_, index) != 0);
    case Kind::kDate: return FLStackValue::Date(UFLGetItem<CKDay>(items_, index));
    case Kind::kTime: return FLStackValue::Time(UFLGetItem<CKSeconds>(items_, index));
    case Kind::kDateTime: {
      const auto moment = UFLGetItem<UFLDateTime>(items_, index);
      return FLStackValue::DateTime({moment.day, moment.seconds});
    }
    case Kind::kString: return FLStackValue::String(ReadText(index));
    default: return FLStackValue::Scaled(UFLGetItem<double>(items_, index), kind_);
  }
}

KStringW UFLResultRoom::ReadText(std::size_t index) const {
  const auto* text = UFLGetItem<const char*>(items_, index);
  if (!text) return {};
  std::size_t length = 0;
  while (length + 1 < capacity_.textBytes && text[length] != '\0') ++length;
  return CKAnsiToNewWide(std::string_view(text, length));
}

}  // namespace tsdb
