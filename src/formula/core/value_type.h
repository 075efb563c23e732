// The types of the formula language, and the maps between scalars, ranges and arrays.
#pragma once

#include <cstdint>

namespace tsdb {

enum class FLValueType : std::int32_t {
  kInvalid = 0,  // not typed yet, or no such type

  kNumber = 1,
  kCurrency = 2,
  kBoolean = 3,
  kDate = 4,
  kTime = 5,
  kDateTime = 6,
  kString = 7,

  kNone = 8,  // has no value

  // There is no range of booleans.
  kNumberRange = 9,
  kCurrencyRange = 10,
  kDateRange = 11,
  kTimeRange = 12,
  kDateTimeRange = 13,
  kStringRange = 14,

  kNumberArray = 15,
  kCurrencyArray = 16,
  kBooleanArray = 17,
  kDateArray = 18,
  kTimeArray = 19,
  kDateTimeArray = 20,
  kStringArray = 21,

  kNumberRangeArray = 22,
  kCurrencyRangeArray = 23,
  kDateRangeArray = 24,
  kTimeRangeArray = 25,
  kDateTimeRangeArray = 26,
  kStringRangeArray = 27,

  // Inside the compiler only: a variable declared without a type, until its first assignment.
  kUntyped = 28,
  kUntypedArray = 29,
};

// Every type is a scalar type in one of four shapes.
struct FLTypeFamily {
  FLValueType scalar;
  FLValueType range;
  FLValueType array;
  FLValueType rangeArray;
};

// The four shapes of the type's scalar type; all kInvalid when it has none.
constexpr FLTypeFamily FLTypeFamilyOf(FLValueType type) {
  using enum FLValueType;
  constexpr FLTypeFamily kFamilies[] = {
      {kNumber, kNumberRange, kNumberArray, kNumberRangeArray},
      {kCurrency, kCurrencyRange, kCurrencyArray, kCurrencyRangeArray},
      {kBoolean, kInvalid, kBooleanArray, kInvalid},
      {kDate, kDateRange, kDateArray, kDateRangeArray},
      {kTime, kTimeRange, kTimeArray, kTimeRangeArray},
      {kDateTime, kDateTimeRange, kDateTimeArray, kDateTimeRangeArray},
      {kString, kStringRange, kStringArray, kStringRangeArray},
  };
  if (type == kInvalid) return {};
  for (const FLTypeFamily& family : kFamilies) {
    if (type == family.scalar || type == family.range || type == family.array ||
        type == family.rangeArray) {
      return family;
    }
  }
  return {};
}

constexpr bool FLIsScalarValueType(FLValueType type) {
  return type >= FLValueType::kNumber && type <= FLValueType::kString;
}

constexpr bool FLIsUntypedValueType(FLValueType type) {
  return type == FLValueType::kUntyped || type == FLValueType::kUntypedArray;
}

// An array of scalars or of ranges.
constexpr bool FLIsArrayValueType(FLValueType type) {
  return type >= FLValueType::kNumberArray && type <= FLValueType::kStringRangeArray;
}

constexpr bool FLIsRangeArrayValueType(FLValueType type) {
  return type >= FLValueType::kNumberRangeArray && type <= FLValueType::kStringRangeArray;
}

// A range, or an array of ranges.
constexpr bool FLIsRangeValueType(FLValueType type) {
  return (type >= FLValueType::kNumberRange && type <= FLValueType::kStringRange) ||
         FLIsRangeArrayValueType(type);
}

// The scalar type inside a range or array; any other type is answered unchanged.
constexpr FLValueType FLScalarValueType(FLValueType type) {
  if (!FLIsRangeValueType(type) && !FLIsArrayValueType(type)) return type;
  return FLTypeFamilyOf(type).scalar;
}

// A number or currency, in any shape.
constexpr bool FLIsNumericValueType(FLValueType type) {
  const FLValueType scalar = FLScalarValueType(type);
  return scalar == FLValueType::kNumber || scalar == FLValueType::kCurrency;
}

// A date or date-time, in any shape.
constexpr bool FLIsDateValueType(FLValueType type) {
  const FLValueType scalar = FLScalarValueType(type);
  return scalar == FLValueType::kDate || scalar == FLValueType::kDateTime;
}

// Whether the compiler works out how many bytes a value of the type can take.
constexpr bool FLIsSizedValueType(FLValueType type) {
  return type == FLValueType::kString || type == FLValueType::kStringArray;
}

// The scalar or range that an array holds; kInvalid when `type` is no array.
constexpr FLValueType FLArrayElementValueType(FLValueType type) {
  if (!FLIsArrayValueType(type)) return FLValueType::kInvalid;
  const FLTypeFamily family = FLTypeFamilyOf(type);
  return type == family.array ? family.scalar : family.range;
}

// The array of a scalar or range; an array stays what it is.
constexpr FLValueType FLArrayValueTypeOf(FLValueType type) {
  if (FLIsUntypedValueType(type)) return FLValueType::kUntypedArray;
  const FLTypeFamily family = FLTypeFamilyOf(type);
  return FLIsRangeValueType(type) ? family.rangeArray : family.array;
}

// The range of a scalar, or the array of ranges for an array; kInvalid for booleans.
constexpr FLValueType FLRangeValueTypeOf(FLValueType type) {
  const FLTypeFamily family = FLTypeFamilyOf(type);
  return FLIsArrayValueType(type) ? family.rangeArray : family.range;
}

// Whether the language converts a value of type `from` to `to` by itself.
constexpr bool FLIsAssignableValueType(FLValueType from, FLValueType to) {
  const FLValueType target = FLScalarValueType(to);
  const bool scalarFits = FLScalarValueType(from) == target ||
                          (target == FLValueType::kCurrency && FLIsNumericValueType(from)) ||
                          (target == FLValueType::kDateTime && FLIsDateValueType(from));
  return scalarFits && (!FLIsRangeValueType(from) || FLIsRangeValueType(to)) &&
         (!FLIsArrayValueType(from) || FLIsArrayValueType(to));
}

}  // namespace tsdb
