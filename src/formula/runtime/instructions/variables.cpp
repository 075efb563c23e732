/*
 * Moves values between the stack and the variables, which the host's state object holds as typed
 * buffers. Reads go from ReadVariable through ReadItem to ReadSlot, and writes from WriteVariable
 * through WriteItem to WriteSlot. A slot holds one scalar, and an item, which is a scalar or a
 * range, takes one slot or two. Subscript operations work on the buffer itself, so one element can
 * be read or assigned without copying the whole array to the stack. ReDim does build the new array
 * on the stack and then assigns it.
 */
#include "formula/runtime/instructions/variables.h"

#include <limits>
#include <utility>

#include "formula/core/parse_tree.h"
#include "formula/runtime/instructions/subscripts.h"

namespace tsdb {
namespace {

using Kind = FLStackValueKind;
using Type = FLValueType;
using Value = FLStackValue;
using Variable = FLFormulaVariableInterface;

// Each is null, with the error raised, when the host has no room for the variable's value.
FLFormulaVarValueInterface* ValueForReading(FLEvaluator& evaluator, Variable& variable) {
  // A run that has no state object ends in the same error as one whose host returns no value.
  FLFormulaStateInterface* state = evaluator.variables();
  FLFormulaVarValueInterface* value = state ? state->GetVarValue(variable) : nullptr;
  if (!value) evaluator.RaiseError(CKError::kOutOfMemory);
  return value;
}

FLFormulaVarValueInterface* ValueForUpdate(FLEvaluator& evaluator, Variable& variable) {
  FLFormulaStateInterface* state = evaluator.variables();
  FLFormulaVarValueInterface* value = state ? state->GetVarValueForUpdate(variable) : nullptr;
  if (!value) evaluator.RaiseError(CKError::kOutOfMemory);
  return value;
}

void ReadSlot(const FLVariableBuffer& buffer, std::size_t slot, Value& value) {
  switch (FLScalarValueType(buffer.type())) {
    case Type::kNumber: return value.SetScaled(buffer.Slots<double>()[slot]);
    case Type::kCurrency: return value.SetScaled(buffer.Slots<double>()[slot], Kind::kCurrency);
    // Booleans are stored as 16-bit integers, and whatever is not 0 reads as true.
    case Type::kBoolean: return value.SetBoolean(buffer.Slots<std::int16_t>()[slot] != 0);
    case Type::kDate: return value.SetDate(buffer.Slots<CKDay>()[slot]);
    case Type::kTime: return value.SetTime(buffer.Slots<CKSeconds>()[slot]);
    case Type::kDateTime: return value.SetDateTime(buffer.Slots<CKDateTime>()[slot]);
    default: return value.ShareString(buffer.Slots<KStringW>()[slot]);
  }
}

// The buffer's type alone picks the accessor, and the value's kind is not checked, so callers must
// bring a value of the matching type.
void WriteSlot(FLVariableBuffer& buffer, std::size_t slot, const Value& value) {
  // clang-format off
  switch (FLScalarValueType(buffer.type())) {
    case Type::kNumber:
    case Type::kCurrency: buffer.Slots<double>()[slot] = value.scaled(); break;
    case Type::kBoolean:  buffer.Slots<std::int16_t>()[slot] = value.boolean(); break;
    case Type::kDate:     buffer.Slots<CKDay>()[slot] = value.day(); break;
    case Type::kTime:     buffer.Slots<CKSeconds>()[slot] = value.seconds(); break;
    case Type::kDateTime: buffer.Slots<CKDateTime>()[slot] = value.dateTime(); break;
    default:              buffer.Slots<KStringW>()[slot] = value.text(); break;
  }
  // clang-format on
}

// An item is a scalar or a range: the buffer's only one, or an element of its array. A null date
// or time read back as a bound leaves that bound absent.
void ReadItem(const FLVariableBuffer& buffer, std::size_t item, Value& value) {
  if (!FLIsRangeValueType(buffer.type())) return ReadSlot(buffer, item, value);

  Value lower;
  Value upper;
  // Range 3 has its bounds in slots 6 and 7, but its flags at index 3, since there is one set of
  // flags for each range.
  ReadSlot(buffer, 2 * item, lower);
  ReadSlot(buffer, 2 * item + 1, upper);
  value = Value::MakeRangeChecked(std::move(lower), std::move(upper), buffer.RangeFlags()[item]);
}

// False when the value does not have the item's shape.
bool WriteItem(FLVariableBuffer& buffer, std::size_t item, const Value& value) {
  if (value.IsArray() || value.IsRange() != FLIsRangeValueType(buffer.type())) return false;
  if (value.IsRange()) {
    WriteSlot(buffer, 2 * item, value.lower());
    WriteSlot(buffer, 2 * item + 1, value.upper());
    // Both slots are written whichever bounds exist; these bits tell ReadItem which of them count.
    buffer.RangeFlags()[item] = value.rangeBits();
  } else {
    WriteSlot(buffer, item, value);
  }
  return true;
}

// The elements are gathered apart and replace `array` at the end. `array` may be the cell that
// held the subscript, which is why the span comes by value.
void ReadElements(const FLVariableBuffer& buffer, FLSpan span, Value& array) {
  std::vector<Value> elements(span.end - span.start);
  for (std::size_t i = 0; i < elements.size(); ++i) ReadItem(buffer, span.start + i, elements[i]);
  array = Value::Array(buffer.type(), std::move(elements));
}

// An array buffer must already have as many elements as the value, because the loop runs over the
// buffer's count and indexes the value with it. WriteVariable sees to that. When an element has
// the wrong shape, those before it have already been written.
bool WriteValue(FLVariableBuffer& buffer, const Value& value) {
  if (!FLIsArrayValueType(buffer.type())) return !buffer.empty() && WriteItem(buffer, 0, value);
  for (std::size_t i = 0; i < buffer.count(); ++i) {
    if (!WriteItem(buffer, i, value.elements()[i])) return false;
  }
  return true;
}

bool ReadVariable(FLEvaluator& evaluator, Variable& variable, Value& value) {
  FLFormulaVarValueInterface* holder = ValueForReading(evaluator, variable);
  if (!holder) return false;

  const FLVariableBuffer& buffer = holder->GetValue();
  if (buffer.type() == Type::kNumber) [[likely]] {
    value.SetScaled(buffer.Slots<double>()[0]);
  } else if (buffer.empty()) {
    // An empty buffer reads as the default of the variable's declared type. A type without a
    // default is an internal error.
    value = Value::Default(variable.GetValueType());
    if (value.kind() == Kind::kNone) return evaluator.RaiseInternalError();
  } else if (FLIsArrayValueType(buffer.type())) {
    ReadElements(buffer, {0, buffer.count()}, value);
  } else {
    ReadItem(buffer, 0, value);
  }
  return true;
}

bool WriteVariable(FLEvaluator& evaluator, Variable& variable, FLFormulaVarValueInterface& holder,
                   const Value& value) {
  FLVariableBuffer& buffer = holder.GetValue();
  // Any numeric value goes straight into a number buffer, with no look at the declared type or the
  // count.
  if (buffer.type() == Type::kNumber && value.IsNumeric()) [[likely]] {
    buffer.Slots<double>()[0] = value.scaled();
    return true;
  }

  const Type type = variable.GetValueType();
  const std::size_t count = value.IsArray() ? value.elements().size() : 0;
  if (value.IsArray() != FLIsArrayValueType(type)) return evaluator.RaiseInternalError();
  // The buffer's count has 16 bits: 65536 would become 0 in the cast below.
  if (count > std::numeric_limits<std::uint16_t>::max()) {
    return evaluator.RaiseError(FormulaError::kBadArraySize);
  }
  // A buffer of the right type and count is written over in place. Otherwise a new one takes its
  // place, as when an array changes its length. Scalars have a count of 0 here.
  if (buffer.type() != type || buffer.count() != count) {
    holder.SetValue(FLVariableBuffer(type, static_cast<std::uint16_t>(count)));
  }
  // The holder is asked for its buffer again, since SetValue may just have replaced the one that
  // `buffer` was taken from.
  return (value.IsArray() && count == 0) || WriteValue(holder.GetValue(), value) ||
         evaluator.RaiseInternalError();
}

// Takes the new size from the top cell and leaves the resized array there. The variable itself is
// not written before the last step, so a bad size or a failed read leaves its value as it was.
bool Resize(FLEvaluator& evaluator, Variable& variable, bool preserve) {
  Value& top = evaluator.stack().ValueAt(0);
  const std::optional<std::int32_t> size = FLWholeNumberOf(evaluator.GetScaled(top));
  if (!size || *size < 1 || std::cmp_greater(*size, kMaxArraySize)) {
    return evaluator.RaiseError(FormulaError::kBadArraySize);
  }
  const Type type = variable.GetValueType();
  if (!FLIsArrayValueType(type)) return evaluator.RaiseInternalError();

  // This overwrites the size, which has been copied out by now. Without `preserve` the array stays
  // empty, so each element below is a default.
  top = Value::Array(type);
  if (preserve && !ReadVariable(evaluator, variable, top)) return false;
  // Three preserved elements resized to 5 gain two defaults at the end; resized to 2 they lose the
  // last one.
  top.elements().resize(*size, Value::Default(FLArrayElementValueType(type)));
  return SetVariableValue(evaluator, variable, top);
}

}  // namespace

bool PushVariable(FLEvaluator& evaluator, Variable& variable) {
  Value* cell = evaluator.NewValue();
  return cell && ReadVariable(evaluator, variable, *cell);
}

// Puts the variable's value beneath the top one, which must exist: a stack that ends in a ends in
// v, a.
bool InsertVariable(FLEvaluator& evaluator, Variable& variable) {
  if (!PushVariable(evaluator, variable)) return false;
  std::swap(evaluator.stack().ValueAt(0), evaluator.stack().ValueAt(1));
  return true;
}

// The stack is left alone, so a value that lies on it stays there after the assignment.
bool SetVariableValue(FLEvaluator& evaluator, Variable& variable, const Value& value) {
  FLFormulaVarValueInterface* holder = ValueForUpdate(evaluator, variable);
  return holder && WriteVariable(evaluator, variable, *holder, value);
}

// The top cell holds the subscript and then the element. The position is worked out before
// ReadItem overwrites that cell, and a bad subscript leaves it unchanged.
bool VariableArrayIndex(FLEvaluator& evaluator, Variable& variable) {
  FLFormulaVarValueInterface* holder = ValueForReading(evaluator, variable);
  if (!holder) return false;
  const FLVariableBuffer& buffer = holder->GetValue();
  Value& top = evaluator.stack().ValueAt(0);
  const std::optional<std::size_t> position = ElementPosition(evaluator, top, buffer.count());
  if (position) ReadItem(buffer, *position, top);
  return position.has_value();
}

bool VariableArrayRange(FLEvaluator& evaluator, Variable& variable) {
  FLFormulaVarValueInterface* holder = ValueForReading(evaluator, variable);
  if (!holder) return false;
  const FLVariableBuffer& buffer = holder->GetValue();
  Value& top = evaluator.stack().ValueAt(0);
  const std::optional<FLSpan> span = ElementSpan(evaluator, top, buffer.count());
  if (span) ReadElements(buffer, *span, top);
  return span.has_value();
}

// The subscript lies beneath the new value. The array keeps its length, so a subscript beyond its
// count is an error and does not extend it.
bool AssignArrayElement(FLEvaluator& evaluator, Variable& variable) {
  FLFormulaVarValueInterface* holder = ValueForUpdate(evaluator, variable);
  if (!holder) return false;
  FLVariableBuffer& buffer = holder->GetValue();
  FLValueStack& stack = evaluator.stack();
  const auto position = ElementPosition(evaluator, stack.ValueAt(1), buffer.count());
  if (!position) return false;
  if (!WriteItem(buffer, *position, stack.ValueAt(0))) return evaluator.RaiseInternalError();

  // The assigned value stays as the result and only the subscript goes: 2, x becomes x, 2 and then
  // x.
  std::swap(stack.ValueAt(0), stack.ValueAt(1));
  stack.PopValues(1);
  return true;
}

bool ReDim(FLEvaluator& evaluator, Variable& variable) {
  return Resize(evaluator, variable, false);
}

bool ReDimPreserve(FLEvaluator& evaluator, Variable& variable) {
  return Resize(evaluator, variable, true);
}

bool ForStep(FLEvaluator& evaluator, Variable& variable) {
  FLFormulaVarValueInterface* holder = ValueForUpdate(evaluator, variable);
  if (!holder) return false;
  // The loop assigned the variable before its first round.
  FLVariableBuffer& buffer = holder->GetValue();
  if (buffer.type() != Type::kNumber) return evaluator.RaiseInternalError();

  double& counter = buffer.Slots<double>()[0];
  // The sum starts from the variable, not from the copy on the stack, so a change that the loop's
  // body made to the counter counts. Both numbers carry the same scale and can be added as they
  // are.
  const double next = counter + evaluator.GetScaled(evaluator.stack().ValueAt(0));
  // The new counter also goes to the third cell from the top; the step on top and the cell between
  // them stay. With a counter of 9 and a step of 2, both the cell and the variable get 11. The
  // variable is written last, so it keeps its old value when the sum is not finite.
  if (!evaluator.SetFiniteScaled(evaluator.stack().ValueAt(2), next)) return false;
  counter = next;
  return true;
}

}  // namespace tsdb
