/*
 * Builds formula values, translates between their kinds and formula types, and reads values from
 * host bytes. The factories for numbers, booleans and moments call the same setters that refill a
 * used cell, so both get their state in one way. Ranges and arrays keep their parts in the same
 * vector, told apart by the kind. A range notes the kind of its bounds; an array notes the kind of
 * its elements and, if those are ranges, of their bounds. From these kinds type() works out the
 * formula type.
 */
#include "formula/runtime/stack_value.h"

#include <cstring>

#include "formula/runtime/scaled_numbers.h"

namespace tsdb {
namespace {

using Kind = FLStackValueKind;

struct ScalarKind {
  Kind kind;
  FLValueType type;
};

// Two kinds share the type kNumber. A search by type takes the first match, so kNumber has to stay
// ahead of kWholeNumber.
constexpr ScalarKind kScalarKinds[] = {
    {Kind::kNumber, FLValueType::kNumber},   {Kind::kCurrency, FLValueType::kCurrency},
    {Kind::kBoolean, FLValueType::kBoolean}, {Kind::kDate, FLValueType::kDate},
    {Kind::kTime, FLValueType::kTime},       {Kind::kDateTime, FLValueType::kDateTime},
    {Kind::kString, FLValueType::kString},   {Kind::kWholeNumber, FLValueType::kNumber},
};

FLValueType ScalarTypeOf(Kind kind) {
  for (const ScalarKind& scalar : kScalarKinds) {
    if (scalar.kind == kind) return scalar.type;
  }
  return FLValueType::kInvalid;
}

// Comparing the whole moment works for dates and times too, because SetDate and SetTime fill the
// other half with null. Other kinds are never null here.
bool IsNullMoment(const FLStackValue& value) {
  const Kind kind = value.kind();
  return kind >= Kind::kDate && kind <= Kind::kDateTime && value.dateTime() == kNullDateTime;
}

// Copies with memcpy, so the bytes need no particular alignment.
template <class Value>
Value Load(const void* bytes) {
  Value value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

FLStackValueKind FLScalarKindOf(FLValueType type) {
  const FLValueType scalarType = FLScalarValueType(type);
  for (const ScalarKind& scalar : kScalarKinds) {
    if (scalar.type == scalarType) return scalar.kind;
  }
  return Kind::kNone;
}

void FLStackValue::RoundNumber() {
  // The flag spares a number compared repeatedly the logarithm and power of another reduction.
  if (!IsNumeric() || rounded_) return;
  scaled_ = RoundToSignificantDigits(scaled_);
  rounded_ = true;
}

FLStackValue FLStackValue::Scaled(double scaled, Kind kind) {
  FLStackValue value;
  value.SetScaled(scaled, kind);
  return value;
}

FLStackValue FLStackValue::Boolean(bool truth) {
  FLStackValue value;
  value.SetBoolean(truth);
  return value;
}

FLStackValue FLStackValue::Date(CKDay day) {
  FLStackValue value;
  value.SetDate(day);
  return value;
}

FLStackValue FLStackValue::Time(CKSeconds seconds) {
  FLStackValue value;
  value.SetTime(seconds);
  return value;
}

FLStackValue FLStackValue::DateTime(CKDateTime moment) {
  FLStackValue value;
  value.SetDateTime(moment);
  return value;
}

FLStackValue FLStackValue::String(KStringW text) {
  FLStackValue value;
  value.kind_ = Kind::kString;
  value.text_ = std::move(text);
  return value;
}

FLStackValue FLStackValue::Range(FLStackValue lower, FLStackValue upper, FLRangeBits bits) {
  FLStackValue range;
  range.kind_ = Kind::kRange;
  // Read before lower is moved away below.
  range.boundKind_ = lower.kind();
  range.bits_ = bits;
  range.items_.reserve(2);
  range.items_.push_back(std::move(lower));
  range.items_.push_back(std::move(upper));
  return range;
}

FLStackValue FLStackValue::MakeRangeChecked(FLStackValue lower, FLStackValue upper,
                                            FLRangeBits bits) {
  if (IsNullMoment(lower)) bits |= kNoLowerBound;
  if (IsNullMoment(upper)) bits |= kNoUpperBound;
  return Range(std::move(lower), std::move(upper), bits);
}

FLStackValue FLStackValue::Array(FLValueType arrayType, std::vector<FLStackValue> elements) {
  FLStackValue array;
  // FLScalarKindOf gives the scalar in a type of any shape, so for an array of ranges it is the
  // kind of the bounds.
  if (FLIsRangeValueType(arrayType)) {
    array.SetArray(Kind::kRange, FLScalarKindOf(arrayType));
  } else {
    array.SetArray(FLScalarKindOf(arrayType));
  }
  // Moved in after SetArray, which empties the items.
  array.items_ = std::move(elements);
  return array;
}

FLStackValue FLStackValue::Default(FLValueType type) {
  if (FLIsArrayValueType(type)) return Array(type);
  // The members start out as the defaults of all the scalars.
  FLStackValue scalar;
  scalar.kind_ = FLScalarKindOf(type);
  if (!FLIsRangeValueType(type)) return scalar;
  // A null end is left out, as when a stored range is read back, so that a copy answers as the
  // original does.
  return MakeRangeChecked(scalar, scalar, kBothIncluded);
}

FLValueType FLStackValue::type() const {
  if (IsRange()) return FLRangeValueTypeOf(ScalarTypeOf(boundKind_));
  if (!IsArray()) return ScalarTypeOf(kind_);
  return elementKind_ == Kind::kRange ? FLTypeFamilyOf(ScalarTypeOf(boundKind_)).rangeArray
                                      : FLTypeFamilyOf(ScalarTypeOf(elementKind_)).array;
}

void FLStackValue::SetArray(Kind elementKind, Kind boundKind) {
  items_.clear();
  kind_ = Kind::kArray;
  elementKind_ = elementKind;
  boundKind_ = boundKind;
}

bool FLStackValue::SetHostValue(DbValueType type, const void* bytes) {
  // clang-format off
  switch (type) {
    // Integers come unscaled, so 3 becomes 300, while kDbNumber and kDbCurrency are taken as
    // already scaled.
    case kDbInt8:     SetScaled(Load<std::int8_t>(bytes) * kNumberScale); break;
    case kDbUInt8:    SetScaled(Load<std::uint8_t>(bytes) * kNumberScale); break;
    case kDbInt16:    SetScaled(Load<std::int16_t>(bytes) * kNumberScale); break;
    case kDbUInt16:   SetScaled(Load<std::uint16_t>(bytes) * kNumberScale); break;
    case kDbInt32:    SetScaled(Load<std::int32_t>(bytes) * kNumberScale); break;
    case kDbUInt32:   SetScaled(Load<std::uint32_t>(bytes) * kNumberScale); break;
    case kDbNumber:   SetScaled(Load<double>(bytes)); break;
    case kDbCurrency: SetScaled(Load<double>(bytes), Kind::kCurrency); break;
    case kDbBoolean:  SetBoolean(Load<std::int16_t>(bytes) != 0); break;
    case kDbDate:     SetDate(Load<CKDay>(bytes)); break;
    case kDbTime:     SetTime(Load<CKSeconds>(bytes)); break;
    case kDbDateTime: SetDateTime(Load<CKDateTime>(bytes)); break;
    // Text must end with a null character, which alone marks its length.
    case kDbString:
    case kDbTransientMemo:
    case kDbMemo:     SetString(static_cast<const char16_t*>(bytes)); break;
    // The value keeps what it held before.
    default:          return false;
  }
  // clang-format on
  return true;
}

// Called when a range or array becomes a scalar, so that boundKind() answers kNone from then on.
// The vector keeps its memory.
void FLStackValue::DropItems() {
  items_.clear();
  elementKind_ = Kind::kNone;
  boundKind_ = Kind::kNone;
}

}  // namespace tsdb
