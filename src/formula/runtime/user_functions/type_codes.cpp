#include "formula/runtime/user_functions/type_codes.h"

#include "foundation/errors/current_error.h"
#include "foundation/messages/formula_messages.h"

namespace tsdb {
namespace {

using enum FLValueType;

struct TypeCodes {
  FLValueType type;
  UFLParameterType parameter;
  UFLResultType result;
};

constexpr TypeCodes kTypeCodes[] = {
    {kNumber, UFL_NUMBER, UFL_RETURNS_NUMBER},
    {kCurrency, UFL_CURRENCY, UFL_RETURNS_CURRENCY},
    {kBoolean, UFL_BOOLEAN, UFL_RETURNS_BOOLEAN},
    {kDate, UFL_DATE, UFL_RETURNS_DATE},
    {kTime, UFL_TIME, UFL_RETURNS_TIME},
    {kDateTime, UFL_DATE_TIME, UFL_RETURNS_DATE_TIME},
    {kString, UFL_STRING, UFL_RETURNS_STRING},
    {kNumberRange, UFL_NUMBER_RANGE, UFL_RETURNS_NUMBER_RANGE},
    {kCurrencyRange, UFL_CURRENCY_RANGE, UFL_RETURNS_CURRENCY_RANGE},
    {kDateRange, UFL_DATE_RANGE, UFL_RETURNS_DATE_RANGE},
    {kTimeRange, UFL_TIME_RANGE, UFL_RETURNS_TIME_RANGE},
    {kDateTimeRange, UFL_DATE_TIME_RANGE, UFL_RETURNS_DATE_TIME_RANGE},
    {kStringRange, UFL_STRING_RANGE, UFL_RETURNS_STRING_RANGE},
    {kNumberArray, UFL_NUMBER_ARRAY, UFL_RETURNS_NUMBER_ARRAY},
    {kCurrencyArray, UFL_CURRENCY_ARRAY, UFL_RETURNS_CURRENCY_ARRAY},
    {kBooleanArray, UFL_BOOLEAN_ARRAY, UFL_RETURNS_BOOLEAN_ARRAY},
    {kDateArray, UFL_DATE_ARRAY, UFL_RETURNS_DATE_ARRAY},
    {kTimeArray, UFL_TIME_ARRAY, UFL_RETURNS_TIME_ARRAY},
    {kDateTimeArray, UFL_DATE_TIME_ARRAY, UFL_RETURNS_DATE_TIME_ARRAY},
    {kStringArray, UFL_STRING_ARRAY, UFL_RETURNS_STRING_ARRAY},
    {kNumberRangeArray, UFL_NUMBER_RANGE_ARRAY, UFL_RETURNS_NUMBER_RANGE_ARRAY},
    {kCurrencyRangeArray, UFL_CURRENCY_RANGE_ARRAY, UFL_RETURNS_CURRENCY_RANGE_ARRAY},
    {kDateRangeArray, UFL_DATE_RANGE_ARRAY, UFL_RETURNS_DATE_RANGE_ARRAY},
    {kTimeRangeArray, UFL_TIME_RANGE_ARRAY, UFL_RETURNS_TIME_RANGE_ARRAY},
    {kDateTimeRangeArray, UFL_DATE_TIME_RANGE_ARRAY, UFL_RETURNS_DATE_TIME_RANGE_ARRAY},
    {kStringRangeArray, UFL_STRING_RANGE_ARRAY, UFL_RETURNS_STRING_RANGE_ARRAY},
};

struct AmountCode {
  UFLParameterType parameter;
  FLValueType number;
  FLValueType currency;
};

constexpr AmountCode kAmountCodes[] = {
    {UFL_AMOUNT, kNumber, kCurrency},
    {UFL_AMOUNT_RANGE, kNumberRange, kCurrencyRange},
    {UFL_AMOUNT_ARRAY, kNumberArray, kCurrencyArray},
    {UFL_AMOUNT_RANGE_ARRAY, kNumberRangeArray, kCurrencyRangeArray},
};

}  // namespace

UFLParameterType FLValueTypeToUFLValueType(FLValueType type) {
  for (const TypeCodes& codes : kTypeCodes) {
    if (codes.type == type) return codes.parameter;
  }
  return 0;
}

FLValueType UFLParameterToFLValueType(UFLParameterType parameter) {
  for (const TypeCodes& codes : kTypeCodes) {
    if (codes.parameter == parameter) return codes.type;
  }
  for (const AmountCode& amount : kAmountCodes) {
    if (amount.parameter == parameter) return amount.currency;
  }
  return kInvalid;
}

bool UFLParameterAccepts(UFLParameterType parameter, FLValueType type) {
  for (const AmountCode& amount : kAmountCodes) {
    if (amount.parameter == parameter && amount.number == type) return true;
  }
  return type != kInvalid && type == UFLParameterToFLValueType(parameter);
}

FLValueType UFLTypeToFLValueType(UFLResultType result) {
  for (const TypeCodes& codes : kTypeCodes) {
    if (codes.result == result) return codes.type;
  }
  return kInvalid;
}

Status UFLResultMessage(UFLResult result) {
  switch (result) {
    case UFL_OK: return kOk;
    case UFL_OUT_OF_MEMORY: return CKError::kOutOfMemory;
    case UFL_STRING_TOO_LONG: return FormulaError::kStringTooLong;
    case UFL_DIVISION_BY_ZERO: return FormulaError::kDivisionByZero;
    case UFL_BAD_ARRAY_SUBSCRIPT: return FormulaError::kBadArraySubscript;
    case UFL_BAD_STRING_SUBSCRIPT: return FormulaError::kBadStringSubscript;
    case UFL_FAILED: return FormulaError::kUserFunctionFailed;
    default: return FormulaError::kInternalError;
  }
}

Status UFLResultToMessageId(UFLResult result) {
  const Status status = UFLResultMessage(result);
  return status == kOk || status == CKError::kOutOfMemory ? status : CKSetError(status);
}

}  // namespace tsdb
