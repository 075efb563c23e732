// The run loop of FLEvaluator: decodes each instruction and hands it to its function. Those that a
// numeric formula spends its time in are defined here, to be compiled into the loop.

#include "formula/runtime/comparison.h"
#include "formula/runtime/evaluator.h"
#include "formula/runtime/instructions/alerts.h"
#include "formula/runtime/instructions/collections.h"
#include "formula/runtime/instructions/date_operators.h"
#include "formula/runtime/instructions/fields.h"
#include "formula/runtime/instructions/operators.h"
#include "formula/runtime/instructions/subscripts.h"
#include "formula/runtime/instructions/variables.h"
#include "formula/runtime/scaled_numbers.h"

namespace tsdb {
namespace {

using Kind = FLStackValueKind;
using Value = FLStackValue;

// Whatever takes the code reader is inlined, so that the reader can stay in registers.

// The result takes the place of the left operand.
template <FLArithmetic operation>
[[gnu::always_inline]] inline bool Arithmetic(FLEvaluator& evaluator, Kind resultKind) {
  // Both operands are read before anything is written, and the stack shrinks only on success. With
  // amounts held as hundredths, 7 / 2 runs as 700 * 100 / 200 = 350, which is 3.5.
  FLValueStack& stack = evaluator.stack();
  Value& left = stack.ValueAt(1);
  const double right = evaluator.GetScaled(stack.ValueAt(0));
  const std::optional<double> result = ArithmeticOp(operation, evaluator.GetScaled(left), right);
  // Whole division and modulo round the divisor first, so 0.4 (40 scaled) becomes 0 and ends up
  // here too.
  if (!result) return evaluator.RaiseError(FormulaError::kDivisionByZero);
  if (!evaluator.SetFiniteScaled(left, *result, resultKind)) return false;
  stack.PopValues(1);
  return true;
}

// Serves numbers and currency alike, because both hold their amount in the same scaled form. The
// right side is popped and the left cell becomes the boolean, so two values turn into one.
template <FLComparison comparison>
bool CompareAmounts(FLEvaluator& evaluator) {
  FLValueStack& stack = evaluator.stack();
  Value& left = stack.ValueAt(1);
  const double right = evaluator.GetScaled(stack.ValueAt(0));
  left.SetBoolean(Satisfies(CompareNumbers(evaluator.GetScaled(left), right), comparison));
  stack.PopValues(1);
  return true;
}

// The kind is checked because a cell of another kind may still hold an earlier boolean, and
// negating that would give a meaningless answer without an error.
bool Not(FLEvaluator& evaluator) {
  Value& top = evaluator.stack().ValueAt(0);
  if (top.kind() != Kind::kBoolean) return evaluator.RaiseInternalError();
  top.SetBoolean(!top.boolean());
  return true;
}

// Takes the target already decoded, so a true condition simply goes on with the next instruction.
// The condition is popped either way, which keeps the stack equally high on both paths.
[[gnu::always_inline]] inline bool JumpIfFalse(FLEvaluator& evaluator, FLCodeReader& code,
                                               FLCodeOffset target) {
  const Value& condition = evaluator.stack().ValueAt(0);
  if (condition.kind() != Kind::kBoolean) return evaluator.RaiseInternalError();
  if (!condition.boolean()) code.JumpTo(target);
  evaluator.stack().PopValues(1);
  return true;
}

// Compares exactly, not by significant digits.
[[gnu::always_inline]] inline bool ForTest(FLEvaluator& evaluator, FLCodeReader& code,
                                           FLCodeOffset exit) {
  // The loop keeps three values on the stack: the counter, above it the end and on top the step.
  // They are only read here and stay there, even when the test leaves the loop.
  FLValueStack& stack = evaluator.stack();
  const double counter = evaluator.GetScaled(stack.ValueAt(2));
  const double end = evaluator.GetScaled(stack.ValueAt(1));
  const double step = evaluator.GetScaled(stack.ValueAt(0));
  // The sign of the step decides the direction, and a step of zero counts as upward. From 1 to 2.5
  // by 1, the counter 300 is past the end 250 and the loop is left; with a step of -1 the same
  // counter would go on.
  if (!(step >= 0 ? counter <= end : counter >= end)) code.JumpTo(exit);
  return true;
}

// Turns two raw bounds into values through make. They go in as the code gives them: nothing is
// swapped, and a null date does not make its bound absent as MakeRangeChecked would.
template <class Bound, class Make>
bool PushRange(FLEvaluator& evaluator, std::tuple<Bound, Bound, FLRangeBits> operands, Make make) {
  const auto [lower, upper, bits] = operands;
  return evaluator.PushValue(Value::Range(make(lower), make(upper), bits));
}

// These three exist because Value::Scaled has a default argument, which is lost when a function is
// passed as make. Number and currency operands are already scaled; a whole number is not, so 5
// becomes 500.
Value Number(double scaled) { return Value::Scaled(scaled); }
Value Currency(double scaled) { return Value::Scaled(scaled, Kind::kCurrency); }
Value Whole(std::int32_t value) { return Value::Scaled(value * kNumberScale, Kind::kWholeNumber); }

// The reader moves on with every read, so lower text, upper text and bits are taken in separate
// statements. As arguments of a single call they could be read in any order.
[[gnu::always_inline]] inline bool PushStringRange(FLEvaluator& evaluator, FLCodeReader& code) {
  const Value lower = Value::String(code.UnalignedText());
  const Value upper = Value::String(code.UnalignedText());
  const FLRangeBits bits = code.Operands<FLOpcode::kPushStringRange>();
  return evaluator.PushValue(Value::Range(lower, upper, bits));
}

// The defaults of all the optional parameters lie above the arguments. Those of the parameters that
// the caller left out are bound, the others dropped.
[[gnu::always_inline]] inline bool BindParameters(FLEvaluator& evaluator, FLCodeReader& code,
                                                  std::size_t argumentCount) {
  const auto [count, optionalCount] = code.Operands<FLOpcode::kBindParameters>();
  FLValueStack& stack = evaluator.stack();
  // Needs all the required arguments, none too many, and a default for each optional parameter.
  // With 4 parameters, 2 of them optional, 2 to 4 arguments are accepted, and with 3 arguments the
  // stack must hold 5 values.
  if (argumentCount > count || argumentCount + optionalCount < count ||
      stack.size() != argumentCount + optionalCount) {
    return evaluator.RaiseInternalError();
  }

  const std::span<Value> values = stack.Top(stack.size());
  // Runs from the last parameter to the first, because each turn reads the next parameter from the
  // code, where they must be listed in that order.
  for (std::size_t i = count; i-- > 0;) {
    // Defaults are counted from the top of the stack. With 4 parameters and 3 arguments, i = 3
    // takes values[5 - 1], the last default, and i = 2 takes the third argument, so values[3], the
    // unused default, is skipped.
    const Value& value = values[i < argumentCount ? i : values.size() - (count - i)];
    if (!SetVariableValue(evaluator, *code.Parameter(), value)) return false;
  }
  // The frame goes only after the last variable is set, since values refers to its cells.
  stack.PopFrame();
  return true;
}

}  // namespace

// Counts before it compares: a limit of 100 lets 100 tests pass and fails the next. The test that
// ends a loop counts as well, so three rounds use four. kLoopTest and kForTest add to the same
// count.
inline bool FLEvaluator::CountLoopTest() {
  return ++run_->loopCount <= run_->loopLimit || RaiseError(FormulaError::kLoopLimitExceeded);
}

// Inlined, so that the loop of RunProgram makes no call for a simple instruction.
[[gnu::always_inline]] inline bool FLEvaluator::ExecuteInstruction(FLOpcode opcode,
                                                                   FLCodeReader& code,
                                                                   std::size_t argumentCount) {
  using enum FLOpcode;
  using enum FLArithmetic;
  using Record = FLRecordPosition;
  FLEvaluator& e = *this;

  // clang-format off
  switch (opcode) {
    // Each case must read exactly the operands its instruction carries, even unused ones, because
    // the next opcode is read from where the reader stops.
    case kPushNumber:      return PushNumber(code.Operands<kPushNumber>());
    case kPushCurrency:    return PushNumber(code.Operands<kPushCurrency>(), Kind::kCurrency);
    case kPushWholeNumber: return PushWholeNumber(code.Operands<kPushWholeNumber>());
    case kPushBoolean:     return PushBoolean(code.Operands<kPushBoolean>());
    case kPushDate:        return PushDate(code.Operands<kPushDate>());
    case kPushTime:        return PushTime(code.Operands<kPushTime>());
    case kPushDateTime:    return PushDateTime(code.Operands<kPushDateTime>());
    case kPushString:      return PushString(code.PaddedText());

    case kPushNumberRange:      return PushRange(e, code.Operands<kPushNumberRange>(), Number);
    case kPushCurrencyRange:    return PushRange(e, code.Operands<kPushCurrencyRange>(), Currency);
    case kPushWholeNumberRange: return PushRange(e, code.Operands<kPushWholeNumberRange>(), Whole);
    case kPushDateRange:        return PushRange(e, code.Operands<kPushDateRange>(), Value::Date);
    case kPushTimeRange:        return PushRange(e, code.Operands<kPushTimeRange>(), Value::Time);
    case kPushDateTimeRange:
      return PushRange(e, code.Operands<kPushDateTimeRange>(), Value::DateTime);
    case kPushStringRange:      return PushStringRange(e, code);

    case kPushVariable:  return PushVariable(e, *code.Operands<kPushVariable>());
    // The value is not popped here, so an assignment leaves it on the stack as its own result.
    case kAssign:        return SetVariableValue(e, *code.Operands<kAssign>(), stack_.ValueAt(0));
    case kAssignElement: return AssignArrayElement(e, *code.Operands<kAssignElement>());
    case kReDim:         return ReDim(e, *code.Operands<kReDim>());
    case kReDimPreserve: return ReDimPreserve(e, *code.Operands<kReDimPreserve>());

    case kPushPreviousField:
      return PushFieldValue(e, *code.Operands<kPushPreviousField>(), Record::kPrevious);
    case kPushField:      return PushFieldValue(e, *code.Operands<kPushField>(), Record::kCurrent);
    case kPushNextField:  return PushFieldValue(e, *code.Operands<kPushNextField>(), Record::kNext);
    case kPreviousIsNull:
      return PushIsNull(e, *code.Operands<kPreviousIsNull>(), Record::kPrevious);
    case kIsNull:         return PushIsNull(e, *code.Operands<kIsNull>(), Record::kCurrent);
    case kNextIsNull:     return PushIsNull(e, *code.Operands<kNextIsNull>(), Record::kNext);
    // The operand is read only to get past it. The pushed zero gives the instruction a value.
    case kEvaluateAfter:  code.Operands<kEvaluateAfter>(); return PushNumber(0);

    case kIsAlertEnabled:   return PushBoolean(code.Operands<kIsAlertEnabled>()->IsEnabled());
    case kIsAlertTriggered: return PushIsAlertTriggered(e, *code.Operands<kIsAlertTriggered>());
    case kAlertMessage:     return PushAlertMessage(e, *code.Operands<kAlertMessage>());

    case kValueToRange:         return ConvertToRange(e);
    case kArrayToRangeArray:    return ConvertToRangeArray(e);
    case kNumberToCurrency:     return ConvertToCurrency(e, FLValueType::kNumber);
    case kRangeToCurrency:      return ConvertToCurrency(e, FLValueType::kNumberRange);
    case kArrayToCurrency:      return ConvertToCurrency(e, FLValueType::kNumberArray);
    case kRangeArrayToCurrency: return ConvertToCurrency(e, FLValueType::kNumberRangeArray);
    case kDateToStartOfDay:     return ConvertToDateTime(e, FLValueType::kDate);
    case kDateToEndOfDay:       return ConvertToEndOfDay(e);
    case kRangeToDateTime:      return ConvertToDateTime(e, FLValueType::kDateRange);
    case kArrayToDateTime:      return ConvertToDateTime(e, FLValueType::kDateArray);
    case kRangeArrayToDateTime: return ConvertToDateTime(e, FLValueType::kDateRangeArray);

    case kNegateNumber:                  return Negate(e, Kind::kNumber);
    case kNegateCurrency:                return Negate(e, Kind::kCurrency);
    case kAddNumber:                     return Arithmetic<kAdd>(e, Kind::kNumber);
    case kAddCurrency:                   return Arithmetic<kAdd>(e, Kind::kCurrency);
    case kSubtractNumber:                return Arithmetic<kSubtract>(e, Kind::kNumber);
    case kSubtractCurrency:              return Arithmetic<kSubtract>(e, Kind::kCurrency);
    case kMultiplyNumber:                return Arithmetic<kMultiply>(e, Kind::kNumber);
    case kMultiplyCurrency:              return Arithmetic<kMultiply>(e, Kind::kCurrency);
    // Currency divided by currency is a plain ratio, so it shares the case for numbers; divided by
    // a number it stays currency.
    case kDivideNumber:
    case kDivideCurrencyByCurrency:      return Arithmetic<kDivide>(e, Kind::kNumber);
    case kDivideCurrencyByNumber:        return Arithmetic<kDivide>(e, Kind::kCurrency);
    case kWholeDivideNumber:
    case kWholeDivideCurrencyByCurrency: return Arithmetic<kWholeDivide>(e, Kind::kNumber);
    case kWholeDivideCurrencyByNumber:   return Arithmetic<kWholeDivide>(e, Kind::kCurrency);
    case kModNumber:                     return Arithmetic<kMod>(e, Kind::kNumber);
    case kModCurrencyByCurrency:
    case kModCurrencyByNumber:           return Arithmetic<kMod>(e, Kind::kCurrency);
    case kPercentNumber:
    case kPercentCurrency:               return Arithmetic<kPercent>(e, Kind::kNumber);
    case kPower:                         return Power(e);

    case kAddDaysToDate:            return MoveDate(e, FLDirection::kLater);
    case kSubtractDaysFromDate:     return MoveDate(e, FLDirection::kEarlier);
    case kAddSecondsToTime:         return MoveTime(e, FLDirection::kLater);
    case kSubtractSecondsFromTime:  return MoveTime(e, FLDirection::kEarlier);
    case kAddDaysToDateTime:        return MoveDateTime(e, FLDirection::kLater);
    case kSubtractDaysFromDateTime: return MoveDateTime(e, FLDirection::kEarlier);
    case kAddTimeToDate:            return JoinDateAndTime(e);
    case kSubtractDates:            return DateDifference(e);
    case kSubtractTimes:            return TimeDifference(e);
    case kSubtractDateTimes:        return DateTimeDifference(e);

    case kAddStrings:  return JoinStrings(e);
    case kConcatenate: return JoinAsText(e);
    case kAddArrays:   return JoinArrays(e);

    case kEqualNumber:
    case kEqualCurrency:   return CompareAmounts<FLComparison::kEqual>(e);
    case kLessNumber:
    case kLessCurrency:    return CompareAmounts<FLComparison::kLess>(e);
    case kGreaterNumber:
    case kGreaterCurrency: return CompareAmounts<FLComparison::kGreater>(e);
    case kNot:             return Not(e);

    case kMakeRange: return MakeRangeFromStack(e, code.Operands<kMakeRange>());
    case kMakeArray: {
      const auto [type, count] = code.Operands<kMakeArray>();
      return MakeArray(e, static_cast<FLValueType>(type), count);
    }

    case kStringIndex: return StringIndex(e);
    case kStringRange: return StringRange(e);
    case kArrayIndex:  return ArrayIndex(e);
    case kArrayRange:  return ArrayRange(e);
    // InsertVariable puts the text below the subscript, where StringIndex and StringRange would
    // find it had it been pushed first. If it fails, the second call is skipped.
    case kVariableStringIndex:
      return InsertVariable(e, *code.Operands<kVariableStringIndex>()) && StringIndex(e);
    case kVariableStringRange:
      return InsertVariable(e, *code.Operands<kVariableStringRange>()) && StringRange(e);
    case kVariableArrayIndex: return VariableArrayIndex(e, *code.Operands<kVariableArrayIndex>());
    case kVariableArrayRange: return VariableArrayRange(e, *code.Operands<kVariableArrayRange>());

    case kCall: {
      const auto [id, count, userFunction, customFunction] = code.Operands<kCall>();
      return id == FLFunctionId::kCustomFunction ? CallCustomFunction(customFunction, count)
                                                 : CallBuiltInFunction(e, id, count, userFunction);
    }
    case kBindParameters: return BindParameters(e, code, argumentCount);

    case kPop:          stack_.PopValues(1); return true;
    case kPopValues:    stack_.PopValues(code.Operands<kPopValues>()); return true;
    case kJump:         code.JumpTo(code.Operands<kJump>()); return true;
    case kLoopJump:     code.JumpTo(code.Operands<kLoopJump>()); return true;
    case kJumpIfFalse:  return JumpIfFalse(e, code, code.Operands<kJumpIfFalse>());
    // When the limit is exceeded the target stays unread, which does not matter because the run
    // ends there. kLoopTest pops its condition, while kForTest keeps its three values.
    case kLoopTest:     return CountLoopTest() && JumpIfFalse(e, code, code.Operands<kLoopTest>());
    case kForTest:      return CountLoopTest() && ForTest(e, code, code.Operands<kForTest>());
    case kForStep:      return ForStep(e, *code.Operands<kForStep>());
    // Changes the limit for the tests still to come without resetting the count, then pushes true
    // so that the instruction has a value.
    case kSetLoopLimit: run_->loopLimit = code.Operands<kSetLoopLimit>(); return PushBoolean(true);

    // Takes the comparisons that have no case above, and any other opcode without one. A new
    // instruction therefore needs its own case, or it ends up in Compare.
    default: return Compare(e, opcode);
  }
  // clang-format on
}

// Runs until kEnd. A program must leave exactly expectedResults values; one too many or too few is
// an internal error, as the instructions then did not balance the stack.
bool FLEvaluator::RunProgram(const FLByteCode& byteCode, std::size_t argumentCount,
                             std::size_t expectedResults) {
  FLCodeReader code(byteCode);
  for (FLOpcode opcode = code.Opcode(); opcode != FLOpcode::kEnd; opcode = code.Opcode()) {
    // A false result ends the run at once. An error already raised is kept, and a stopped run gets
    // none.
    if (ExecuteInstruction(opcode, code, argumentCount)) continue;
    // A run that fails must say so.
    if (!run_->stopped && run_->error == kOk) RaiseInternalError();
    return false;
  }
  return stack_.size() == expectedResults || RaiseInternalError();
}

}  // namespace tsdb
