// FLTypeChecker's implicit conversions.

#include "formula/compiler/check/type_checker.h"

namespace tsdb {
namespace {

using enum FLValueType;
using Kind = FLTokenKind;

// The errors for one scalar type, one for each shape in which it can be asked for.
struct Requirement {
  FLValueType scalar;
  Status asScalar;
  Status asRange;
  Status asArray;  // of scalars or of ranges
};

constexpr Requirement kRequirements[] = {
    {kNumber, FormulaError::kNumberRequired, FormulaError::kNumberRangeRequired,
     FormulaError::kNumberArrayRequired},
    {kCurrency, FormulaError::kCurrencyRequired, FormulaError::kCurrencyRangeRequired,
     FormulaError::kCurrencyArrayRequired},
    {kBoolean, FormulaError::kBooleanRequired, kOk, FormulaError::kBooleanArrayRequired},
    {kDate, FormulaError::kDateRequired, FormulaError::kDateRangeRequired,
     FormulaError::kDateArrayRequired},
    {kTime, FormulaError::kTimeRequired, FormulaError::kTimeRangeRequired,
     FormulaError::kTimeArrayRequired},
    {kDateTime, FormulaError::kDateTimeRequired, FormulaError::kDateTimeRangeRequired,
     FormulaError::kDateTimeArrayRequired},
    {kString, FormulaError::kStringRequired, FormulaError::kStringRangeRequired,
     FormulaError::kStringArrayRequired},
};

// One conversion that keeps the shape of a value and changes its scalar type.
struct Widening {
  FLValueType from;
  FLValueType to;
  Kind kind;
};

// No `to` type is also a `from` type, so one wrap is enough and widening a value again changes
// nothing.
constexpr Widening kWidenings[] = {
    {kNumber, kCurrency, Kind::kToCurrency},
    {kNumberRange, kCurrencyRange, Kind::kRangeToCurrency},
    {kNumberArray, kCurrencyArray, Kind::kArrayToCurrency},
    {kNumberRangeArray, kCurrencyRangeArray, Kind::kRangeArrayToCurrency},
    {kDate, kDateTime, Kind::kDateToStartOfDay},
    {kDateRange, kDateTimeRange, Kind::kRangeToDateTime},
    {kDateArray, kDateTimeArray, Kind::kArrayToDateTime},
    {kDateRangeArray, kDateTimeRangeArray, Kind::kRangeArrayToDateTime},
};

// Numbers become currency and dates date-times, in the shape that they have.
void Widen(FLNodePtr& slot) {
  for (const Widening& widening : kWidenings) {
    if (widening.from == slot->type) return FLWrapNode(slot, widening.kind, widening.to);
  }
}

bool IsWide(FLValueType scalar) { return scalar == kCurrency || scalar == kDateTime; }

// Looks through ranges and arrays, so a range of currency holds currency.
bool EitherHolds(FLValueType scalar, const FLNodePtr& a, const FLNodePtr& b) {
  return FLScalarValueType(a->type) == scalar || FLScalarValueType(b->type) == scalar;
}

// The narrowest type to which two compatible types convert.
FLValueType CommonType(FLValueType a, FLValueType b) {
  // The types must be compatible: if b is not wide, a is either wide or of the same scalar type.
  // The range is applied before the array, so a number array and a currency range give an array of
  // currency ranges.
  FLValueType type = FLScalarValueType(IsWide(FLScalarValueType(b)) ? b : a);
  if (FLIsRangeValueType(a) || FLIsRangeValueType(b)) type = FLRangeValueTypeOf(type);
  if (FLIsArrayValueType(a) || FLIsArrayValueType(b)) type = FLArrayValueTypeOf(type);
  return type;
}

}  // namespace

Status FLRequiredTypeMessage(FLValueType type) {
  for (const Requirement& requirement : kRequirements) {
    if (requirement.scalar != FLScalarValueType(type)) continue;
    // Tested before the range, so that an array of ranges gets the message for arrays.
    if (FLIsArrayValueType(type)) return requirement.asArray;
    return FLIsRangeValueType(type) ? requirement.asRange : requirement.asScalar;
  }
  return FLIsUntypedValueType(type) ? FormulaError::kSimpleValueRequired
                                    : FormulaError::kUnexpectedConstruct;
}

bool FLAreCompatible(FLValueType a, FLValueType b) {
  // The shape does not count: an array of numbers is compatible with a range of currency. Callers
  // that care about shape have to convert or test it themselves.
  return FLScalarValueType(a) == FLScalarValueType(b) ||
         (FLIsNumericValueType(a) && FLIsNumericValueType(b)) ||
         (FLIsDateValueType(a) && FLIsDateValueType(b));
}

bool FLTypeChecker::ToArray(FLNodePtr& slot) {
  const FLValueType array = FLArrayValueTypeOf(slot->type);
  // A type that cannot be an element has no array type, which is what this test finds.
  if (!FLIsArrayValueType(array)) return ReportError(FormulaError::kSimpleValueRequired, *slot);
  if (slot->type != array) FLWrapNode(slot, Kind::kValueToArray, array);
  return true;
}

bool FLTypeChecker::ToRange(FLNodePtr& slot) {
  const FLValueType range = FLRangeValueTypeOf(slot->type);
  if (range == kInvalid) return ReportError(FormulaError::kNotRangeable, *slot);
  // An array is converted element by element: an array of dates becomes an array of date ranges,
  // not a range of arrays.
  if (slot->type != range) {
    FLWrapNode(slot, FLIsArrayValueType(range) ? Kind::kArrayToRangeArray : Kind::kValueToRange,
               range);
  }
  return true;
}

bool FLTypeChecker::ToCurrency(FLNodePtr& slot) {
  if (!FLIsNumericValueType(slot->type)) return ReportError(FormulaError::kAmountRequired, *slot);
  Widen(slot);
  return true;
}

bool FLTypeChecker::ToDateTime(FLNodePtr& slot, TimeOfDay time) {
  if (!FLIsDateValueType(slot->type)) return ReportError(FormulaError::kDateTimeRequired, *slot);
  // Only a single date can be moved to the end of its day. Ranges and arrays of dates take the
  // ordinary widening whatever `time` says.
  if (slot->type == kDate && time == TimeOfDay::kEnd) {
    FLWrapNode(slot, Kind::kDateToEndOfDay, kDateTime);
  } else {
    Widen(slot);
  }
  return true;
}

bool FLTypeChecker::PromoteCurrency(FLNodePtr& left, FLNodePtr& right) {
  // Without currency on either side both operands stay as they are, whatever their types. With it,
  // an operand that is not numeric is reported.
  return !EitherHolds(kCurrency, left, right) || (ToCurrency(left) && ToCurrency(right));
}

bool FLTypeChecker::Promote(FLNodePtr& left, FLNodePtr& right, TimeOfDay rightTime) {
  // True does not mean that the operands fit each other: a string and a number pass unchanged, and
  // the caller has to refuse them.
  if (EitherHolds(kCurrency, left, right)) return PromoteCurrency(left, right);
  return !EitherHolds(kDateTime, left, right) || (ToDateTime(left) && ToDateTime(right, rightTime));
}

bool FLTypeChecker::Coerce(FLValueType type, FLNodePtr& slot) {
  const FLValueType scalar = FLScalarValueType(type);
  if (FLScalarValueType(slot->type) == scalar ||
      (IsWide(scalar) && FLAreCompatible(type, slot->type))) {
    // The order matters. A date wanted as a date-time range first becomes a date range and is then
    // widened; widened first, it would shrink to the start of its day. The array comes last, so a
    // number wanted as an array of currency ranges goes through number range and currency range.
    if (FLIsRangeValueType(type) && !ToRange(slot)) return false;
    if (IsWide(scalar)) Widen(slot);
    if (FLIsArrayValueType(type) && !ToArray(slot)) return false;
  }
  // Catches whatever the conversions could not reach, such as an array where a scalar is wanted,
  // or currency where a number is.
  return RequireType(type, *slot);
}

bool FLTypeChecker::RequireType(FLValueType type, const FLParseTreeNode& node) {
  if (node.type == type) return true;
  // An array of the very type wanted gets a message of its own, since the elements are right and
  // only the shape is wrong.
  const bool isArrayOfIt = FLIsScalarValueType(type) && node.type == FLArrayValueTypeOf(type);
  return ReportError(isArrayOfIt ? FormulaError::kArrayNotAllowed : FLRequiredTypeMessage(type),
                     node);
}

bool FLTypeChecker::Unify(std::span<FLNodePtr* const> values) {
  // `values` must not be empty. The common type is settled over all values before the first
  // conversion, because a later value can widen it: for number, currency, number it becomes
  // currency at the second, and then the first and third are converted.
  FLValueType common = (*values.front())->type;
  for (const FLNodePtr* value : values) {
    // Incompatible types are never equal, so RequireType reports here and returns false.
    if (!FLAreCompatible(common, (*value)->type)) return RequireType(common, **value);
    common = CommonType(common, (*value)->type);
  }
  for (FLNodePtr* value : values) {
    if (!Coerce(common, *value)) return false;
  }
  return true;
}

}  // namespace tsdb
