/*
 * Asks the host for a field's value at one of three record positions and pushes it, or pushes
 * whether it is missing. A plain field is fetched as one value. A multi-valued or range-valued one
 * is fetched as a ValueList, whose scalars are pushed and then folded into ranges and an array on
 * the stack. Host failures pass through Succeeded, which keeps them apart from missing values.
 */
#include "formula/runtime/instructions/fields.h"

#include <array>
#include <vector>

#include "formula/runtime/instructions/collections.h"

namespace tsdb {
namespace {

using Field = FLFieldDefinitionInterface;

// For a range-valued field, range i has its lower bound at values[2 * i], its upper one at
// values[2 * i + 1] and its flags at ranges[i]. For other fields each value is an element and
// `ranges` is not read.
struct ValueList {
  FLDataValueInterfaceList values;
  std::vector<FLRangeBits> ranges;
};

bool HasValueList(const Field& field) { return field.IsMultiValued() || field.IsRangeValued(); }

// What the host is asked, by FLRecordPosition.
constexpr std::array kValueQueries = {&FLFormulaInterface::GetPreviousFieldValue,
                                      &FLFormulaInterface::GetCurrentFieldValue,
                                      &FLFormulaInterface::GetNextFieldValue};
// Both tables are indexed by the enumerator's number, so their order must stay previous, current,
// next.
constexpr std::array kListQueries = {&FLFormulaInterface::GetPreviousFieldValues,
                                     &FLFormulaInterface::GetCurrentFieldValues,
                                     &FLFormulaInterface::GetNextFieldValues};

// A host's failure becomes the formula's error.
bool Succeeded(FLEvaluator& evaluator, Status status) {
  return status == kOk || evaluator.RaiseError(status);
}

bool FetchValue(FLEvaluator& evaluator, Field& field, FLRecordPosition record,
                FLDataValueRef& value) {
  const auto query = kValueQueries[static_cast<std::size_t>(record)];
  FLDataValueInterface* fetched = nullptr;
  const Status status = (evaluator.host().*query)(field, fetched);
  value = FLDataValueRef(fetched);
  return Succeeded(evaluator, status);
}

bool FetchList(FLEvaluator& evaluator, Field& field, FLRecordPosition record, ValueList& list) {
  const auto query = kListQueries[static_cast<std::size_t>(record)];
  return Succeeded(evaluator, (evaluator.host().*query)(field, list.values, list.ranges));
}

// Leaves `bytes` alone for a missing value.
bool FetchBytes(FLEvaluator& evaluator, const FLDataValueRef& value, const void*& bytes) {
  return !value || Succeeded(evaluator, value->GetValue(bytes));
}

bool PushHostValue(FLEvaluator& evaluator, const Field& field, const FLDataValueRef& value) {
  const void* bytes = nullptr;
  if (!FetchBytes(evaluator, value, bytes)) return false;
  // Tested before NewValue, so that a missing value leaves no empty cell on the stack.
  if (!bytes) return evaluator.Stop();
  FLStackValue* cell = evaluator.NewValue();
  return cell &&
         (cell->SetHostValue(field.GetValueType(), bytes) || evaluator.RaiseInternalError());
}

bool PushHostRange(FLEvaluator& evaluator, const Field& field, const ValueList& list,
                   std::size_t index) {
  const FLRangeBits bits = list.ranges[index];
  // The lower bound goes first, which leaves the upper one on top for MakeRangeFromStack. An
  // absent bound is not pushed: with kNoLowerBound, range 1 pushes values[3] alone.
  return ((bits & kNoLowerBound) || PushHostValue(evaluator, field, list.values[2 * index])) &&
         ((bits & kNoUpperBound) || PushHostValue(evaluator, field, list.values[2 * index + 1])) &&
         MakeRangeFromStack(evaluator, bits);
}

bool PushValueList(FLEvaluator& evaluator, Field& field, FLRecordPosition record) {
  ValueList list;
  if (!FetchList(evaluator, field, record, list)) return false;
  if (list.values.empty()) return evaluator.Stop();

  const bool ofRanges = field.IsRangeValued();
  const std::size_t count = ofRanges ? list.values.size() / 2 : list.values.size();
  // Six values make three ranges and need three sets of flags. A lone value makes no range and is
  // an internal error.
  if (ofRanges && (count == 0 || list.ranges.size() < count)) return evaluator.RaiseInternalError();
  // A field that is not multi-valued is range-valued here, and its first range is the whole value.
  if (!field.IsMultiValued()) return PushHostRange(evaluator, field, list, 0);

  for (std::size_t i = 0; i < count; ++i) {
    const bool pushed = ofRanges ? PushHostRange(evaluator, field, list, i)
                                 : PushHostValue(evaluator, field, list.values[i]);
    if (!pushed) return false;
  }
  // The last element pushed gives the array its type; `count` is at least 1 by now, so there is
  // one.
  return MakeArray(evaluator, FLArrayValueTypeOf(evaluator.stack().ValueAt(0).type()), count);
}

}  // namespace

bool PushFieldValue(FLEvaluator& evaluator, Field& field, FLRecordPosition record) {
  if (HasValueList(field)) [[unlikely]]
    return PushValueList(evaluator, field, record);
  FLDataValueRef value;
  return FetchValue(evaluator, field, record, value) && PushHostValue(evaluator, field, value);
}

bool PushIsNull(FLEvaluator& evaluator, Field& field, FLRecordPosition record) {
  if (HasValueList(field)) {
    ValueList list;
    // A list is null only when it has no values; missing ones inside it are not looked for.
    return FetchList(evaluator, field, record, list) && evaluator.PushBoolean(list.values.empty());
  }
  FLDataValueRef value;
  const void* bytes = nullptr;
  return FetchValue(evaluator, field, record, value) && FetchBytes(evaluator, value, bytes) &&
         evaluator.PushBoolean(bytes == nullptr);
}

}  // namespace tsdb
