// The host's value types in the terms of the formula language.
#pragma once

#include "formula/core/value_type.h"
#include "tsdb/value_types.h"

namespace tsdb {

// kInvalid for a type that formulas cannot hold.
constexpr FLValueType FLValueTypeOfDbValueType(DbValueType type) {
  if (type >= kDbInt8 && type <= kDbNumber) return FLValueType::kNumber;
  switch (type) {
    case kDbCurrency: return FLValueType::kCurrency;
    case kDbBoolean: return FLValueType::kBoolean;
    case kDbDate: return FLValueType::kDate;
    case kDbTime: return FLValueType::kTime;
    case kDbDateTime: return FLValueType::kDateTime;
    case kDbString:
    case kDbTransientMemo:
    case kDbMemo: return FLValueType::kString;
    default: return FLValueType::kInvalid;
  }
}

// The type of a field whose value is a range, has several values, or both.
constexpr FLValueType FLValueTypeOfDbValueType(DbValueType type, bool isRange, bool isArray) {
  FLValueType result = FLValueTypeOfDbValueType(type);
  if (isRange) result = FLRangeValueTypeOf(result);
  return isArray ? FLArrayValueTypeOf(result) : result;
}

}  // namespace tsdb
