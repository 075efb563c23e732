// What a built-in function accepts as one of its arguments.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "formula/core/value_type.h"
#include "foundation/messages/formula_messages.h"

namespace tsdb {

class FLTypeSet {
 public:
  constexpr FLTypeSet() = default;
  constexpr FLTypeSet(std::initializer_list<FLValueType> types) {
    for (const FLValueType type : types) bits_ |= BitOf(type);
  }

  // The types from `first` to `last`, in the order of FLValueType.
  static constexpr FLTypeSet Between(FLValueType first, FLValueType last) {
    FLTypeSet set;
    set.bits_ = (BitOf(last) << 1) - BitOf(first);
    return set;
  }

  constexpr bool Contains(FLValueType type) const { return (bits_ & BitOf(type)) != 0; }

 private:
  static constexpr std::uint32_t BitOf(FLValueType type) { return 1U << static_cast<int>(type); }

  std::uint32_t bits_ = 0;
};

// What the type checker does to an argument that it has accepted.
enum class FLConversion : std::uint8_t {
  kNone,
  kWholeLiteral,  // a number literal without a fraction becomes a whole-number literal
  kToDateTime,    // dates become date-times
};

struct FLParameter {
  // kOk, or why an argument of that type is refused.
  constexpr Status Check(FLValueType type) const {
    if (accepts.Contains(type)) return kOk;
    const bool isArrayOfAccepted = FLIsArrayValueType(type) && !FLIsRangeValueType(type) &&
                                   accepts.Contains(FLScalarValueType(type));
    return isArrayOfAccepted ? arrayError : error;
  }

  FLTypeSet accepts;
  Status error = FormulaError::kUnexpectedConstruct;
  Status arrayError = FormulaError::kArrayNotAllowed;  // for an array of what it accepts
  bool optional = false;                               // may be left off, from the end only
  FLConversion conversion = FLConversion::kNone;
};

namespace parameters {

inline constexpr FLParameter kNumber = {{FLValueType::kNumber}, FormulaError::kNumberRequired};
inline constexpr FLParameter kAmount = {{FLValueType::kNumber, FLValueType::kCurrency},
                                        FormulaError::kAmountRequired};
inline constexpr FLParameter kString = {{FLValueType::kString}, FormulaError::kStringRequired};
inline constexpr FLParameter kBoolean = {{FLValueType::kBoolean}, FormulaError::kBooleanRequired};
inline constexpr FLParameter kAnyDate = {{FLValueType::kDate, FLValueType::kDateTime},
                                         FormulaError::kDateRequired};
inline constexpr FLParameter kAnyTime = {{FLValueType::kTime, FLValueType::kDateTime},
                                         FormulaError::kTimeRequired};
inline constexpr FLParameter kScalar = {
    FLTypeSet::Between(FLValueType::kNumber, FLValueType::kString),
    FormulaError::kSimpleValueRequired};

inline constexpr FLParameter kAmountArray = {
    {FLValueType::kNumberArray, FLValueType::kCurrencyArray}, FormulaError::kAmountArrayRequired};
inline constexpr FLParameter kStringArray = {{FLValueType::kStringArray},
                                             FormulaError::kStringArrayRequired};
inline constexpr FLParameter kAnyDateArray = {
    {FLValueType::kDateArray, FLValueType::kDateTimeArray}, FormulaError::kDateTimeArrayRequired};
inline constexpr FLParameter kAnyArray = {
    FLTypeSet::Between(FLValueType::kNumberArray, FLValueType::kStringRangeArray),
    FormulaError::kArrayRequired};

constexpr FLParameter Optional(FLParameter parameter) {
  parameter.optional = true;
  return parameter;
}

constexpr FLParameter WholeIfLiteral(FLParameter parameter) {
  parameter.conversion = FLConversion::kWholeLiteral;
  return parameter;
}

constexpr FLParameter AsDateTime(FLParameter parameter) {
  parameter.conversion = FLConversion::kToDateTime;
  return parameter;
}

}  // namespace parameters
}  // namespace tsdb
