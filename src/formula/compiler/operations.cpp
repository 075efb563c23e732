/*
 * Finds the result type and the instruction for an operator from the exact types of its operands.
 * Subscripts, concatenation and the adding of arrays are settled by rules, since they take whole
 * groups of types. Other operators are looked up in kRows, and then in kComparisons, which has one
 * entry for each ordered type. Nothing is converted here: operands that fit no rule and no row
 * give an empty answer.
 */
#include "formula/compiler/operations.h"

namespace tsdb {
namespace {

using enum FLValueType;
using Kind = FLTokenKind;
using Op = FLOpcode;

// Stands for an operand that the node does not have, so that unary operators can share the table
// with binary ones.
constexpr FLValueType kAbsent = kInvalid;

struct Row {
  Kind kind;
  FLValueType left;
  FLValueType right;
  FLOperation operation;
};

// The order of the operands counts: currency times number has a row, number times currency has
// none. The result may differ from both operands, as when a date plus a time gives a date-time, or
// currency divided by currency gives a plain number. No combination of kind, left and right occurs
// twice, so the order of the rows does not matter.
constexpr Row kRows[] = {
    {Kind::kAdd, kNumber, kNumber, {kNumber, Op::kAddNumber}},
    {Kind::kAdd, kCurrency, kCurrency, {kCurrency, Op::kAddCurrency}},
    {Kind::kAdd, kString, kString, {kString, Op::kAddStrings}},
    {Kind::kAdd, kDate, kNumber, {kDate, Op::kAddDaysToDate}},
    {Kind::kAdd, kDate, kTime, {kDateTime, Op::kAddTimeToDate}},
    {Kind::kAdd, kTime, kNumber, {kTime, Op::kAddSecondsToTime}},
    {Kind::kAdd, kDateTime, kNumber, {kDateTime, Op::kAddDaysToDateTime}},

    {Kind::kSubtract, kNumber, kNumber, {kNumber, Op::kSubtractNumber}},
    {Kind::kSubtract, kCurrency, kCurrency, {kCurrency, Op::kSubtractCurrency}},
    {Kind::kSubtract, kDate, kDate, {kNumber, Op::kSubtractDates}},
    {Kind::kSubtract, kTime, kTime, {kNumber, Op::kSubtractTimes}},
    {Kind::kSubtract, kDateTime, kDateTime, {kNumber, Op::kSubtractDateTimes}},
    {Kind::kSubtract, kDate, kNumber, {kDate, Op::kSubtractDaysFromDate}},
    {Kind::kSubtract, kTime, kNumber, {kTime, Op::kSubtractSecondsFromTime}},
    {Kind::kSubtract, kDateTime, kNumber, {kDateTime, Op::kSubtractDaysFromDateTime}},

    {Kind::kMultiply, kNumber, kNumber, {kNumber, Op::kMultiplyNumber}},
    {Kind::kMultiply, kCurrency, kNumber, {kCurrency, Op::kMultiplyCurrency}},
    {Kind::kDivide, kNumber, kNumber, {kNumber, Op::kDivideNumber}},
    {Kind::kDivide, kCurrency, kCurrency, {kNumber, Op::kDivideCurrencyByCurrency}},
    {Kind::kDivide, kCurrency, kNumber, {kCurrency, Op::kDivideCurrencyByNumber}},
    {Kind::kIntegerDivide, kNumber, kNumber, {kNumber, Op::kWholeDivideNumber}},
    {Kind::kIntegerDivide, kCurrency, kCurrency, {kNumber, Op::kWholeDivideCurrencyByCurrency}},
    {Kind::kIntegerDivide, kCurrency, kNumber, {kCurrency, Op::kWholeDivideCurrencyByNumber}},
    {Kind::kMod, kNumber, kNumber, {kNumber, Op::kModNumber}},
    {Kind::kMod, kCurrency, kCurrency, {kCurrency, Op::kModCurrencyByCurrency}},
    {Kind::kMod, kCurrency, kNumber, {kCurrency, Op::kModCurrencyByNumber}},
    {Kind::kPercent, kNumber, kNumber, {kNumber, Op::kPercentNumber}},
    {Kind::kPercent, kCurrency, kCurrency, {kNumber, Op::kPercentCurrency}},
    {Kind::kPower, kNumber, kNumber, {kNumber, Op::kPower}},

    {Kind::kNegate, kNumber, kAbsent, {kNumber, Op::kNegateNumber}},
    {Kind::kNegate, kCurrency, kAbsent, {kCurrency, Op::kNegateCurrency}},
    {Kind::kNot, kBoolean, kAbsent, {kBoolean, Op::kNot}},
    {Kind::kEqv, kBoolean, kBoolean, {kBoolean, Op::kEqualBoolean}},

    {Kind::kLike, kString, kString, {kBoolean, Op::kLike}},
    {Kind::kLike, kString, kStringArray, {kBoolean, Op::kLikeAny}},
    {Kind::kStartsWith, kString, kString, {kBoolean, Op::kStartsWith}},
    {Kind::kStartsWith, kString, kStringArray, {kBoolean, Op::kStartsWithAny}},
    {Kind::kIn, kString, kString, {kBoolean, Op::kInString}},
    {Kind::kEqual, kBoolean, kBoolean, {kBoolean, Op::kEqualBoolean}},
    {Kind::kIn, kBoolean, kBooleanArray, {kBoolean, Op::kInBooleanArray}},
};

// The comparisons of a type that has an order.
struct Comparisons {
  // The type of the left operand; the right one is of this type or a range or array built on it.
  FLValueType type;
  Op equal, less, greater;
  // For < and > with a range on the right, where a single value would take less or greater.
  Op belowRange, aboveRange;
  Op inRange, inArray, inRangeArray;
};

// clang-format off
constexpr Comparisons kComparisons[] = {
    {kNumber, Op::kEqualNumber, Op::kLessNumber, Op::kGreaterNumber,
     Op::kBelowNumberRange, Op::kAboveNumberRange,
     Op::kInNumberRange, Op::kInNumberArray, Op::kInNumberRangeArray},
    {kCurrency, Op::kEqualCurrency, Op::kLessCurrency, Op::kGreaterCurrency,
     Op::kBelowCurrencyRange, Op::kAboveCurrencyRange,
     Op::kInCurrencyRange, Op::kInCurrencyArray, Op::kInCurrencyRangeArray},
    {kDate, Op::kEqualDate, Op::kLessDate, Op::kGreaterDate,
     Op::kBelowDateRange, Op::kAboveDateRange,
     Op::kInDateRange, Op::kInDateArray, Op::kInDateRangeArray},
    {kTime, Op::kEqualTime, Op::kLessTime, Op::kGreaterTime,
     Op::kBelowTimeRange, Op::kAboveDateRange,
     Op::kInTimeRange, Op::kInTimeArray, Op::kInTimeRangeArray},
    {kDateTime, Op::kEqualDateTime, Op::kLessDateTime, Op::kGreaterDateTime,
     Op::kBelowDateRange, Op::kAboveDateTimeRange,
     Op::kInDateTimeRange, Op::kInDateTimeArray, Op::kInDateTimeRangeArray},
    {kString, Op::kEqualString, Op::kLessString, Op::kGreaterString,
     Op::kBelowStringRange, Op::kAboveStringRange,
     Op::kInStringRange, Op::kInStringArray, Op::kInStringRangeArray},
};
// clang-format on

std::optional<Op> FindComparison(Kind kind, const Comparisons& of, FLValueType right) {
  // The scalar, range, array and range array types that belong together. With kNumber on the left,
  // kIn and a number range give inRange, while kIn and a number array give inArray.
  const FLTypeFamily family = FLTypeFamilyOf(of.type);
  if (kind == Kind::kEqual && right == family.scalar) return of.equal;
  if (kind == Kind::kLess && right == family.scalar) return of.less;
  if (kind == Kind::kLess && right == family.range) return of.belowRange;
  if (kind == Kind::kGreater && right == family.scalar) return of.greater;
  if (kind == Kind::kGreater && right == family.range) return of.aboveRange;
  if (kind == Kind::kIn && right == family.range) return of.inRange;
  if (kind == Kind::kIn && right == family.array) return of.inArray;
  if (kind == Kind::kIn && right == family.rangeArray) return of.inRangeArray;
  // Reached for every kind but kEqual, kLess, kGreater and kIn, and for those when the right type
  // does not suit them: kEqual takes no range, and kIn takes no scalar.
  return std::nullopt;
}

std::optional<FLOperation> FindSubscript(bool ofVariable, FLValueType value, FLValueType index) {
  // Pairs the result type with one of two instructions, depending on whether the subscript is
  // applied to a variable or to a computed value. The result type is the same for both.
  const auto by = [&](FLValueType result, Op onValue, Op onVariable) {
    return FLOperation{result, ofVariable ? onVariable : onValue};
  };
  // A string has no element type of its own, so one position gives a string just as a range of
  // positions does.
  if (value == kString) {
    if (index == kNumber) return by(kString, Op::kStringIndex, Op::kVariableStringIndex);
    if (index == kNumberRange) return by(kString, Op::kStringRange, Op::kVariableStringRange);
  } else if (FLIsArrayValueType(value)) {
    // One index gives an element and a range gives an array of the same type: a string array gives
    // a string for a number, and a string array for a number range.
    const FLValueType element = FLArrayElementValueType(value);
    if (index == kNumber) return by(element, Op::kArrayIndex, Op::kVariableArrayIndex);
    if (index == kNumberRange) return by(value, Op::kArrayRange, Op::kVariableArrayRange);
  }
  return std::nullopt;
}

}  // namespace

std::optional<FLOperation> FLFindOperation(const FLParseTreeNode& node) {
  const Kind kind = node.kind;
  // The operands must have their final types by now, because those types are all that the lookup
  // knows of them.
  const FLValueType left = node.first ? node.first->type : kAbsent;
  const FLValueType right = node.second ? node.second->type : kAbsent;

  // Answers at once even when nothing fits, so a subscript never reaches the tables.
  if (kind == Kind::kSubscript || kind == Kind::kVariableSubscript) {
    return FindSubscript(kind == Kind::kVariableSubscript, left, right);
  }
  // The two scalars may be of different types, such as a number and a string, and the result is a
  // string in each case.
  if (kind == Kind::kConcatenate && FLIsScalarValueType(left) && FLIsScalarValueType(right)) {
    return FLOperation{kString, Op::kConcatenate};
  }
  // Both arrays must be of the same type, which is also the type of the result.
  if (kind == Kind::kAdd && left == right && FLIsArrayValueType(left)) {
    return FLOperation{left, Op::kAddArrays};
  }
  for (const Row& row : kRows) {
    if (row.kind == kind && row.left == left && row.right == right) return row.operation;
  }
  // Boolean has no entry here, which is why its kEqual and kIn are in kRows. So is kIn between two
  // strings, since FindComparison takes no scalar for kIn.
  for (const Comparisons& comparisons : kComparisons) {
    if (comparisons.type != left) continue;
    if (const auto opcode = FindComparison(kind, comparisons, right))
      return FLOperation{kBoolean, *opcode};
  }
  return std::nullopt;
}

}  // namespace tsdb
