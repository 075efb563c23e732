/*
 * Applies negation, power, joins, comparisons and built-in functions to the values on top of the
 * stack. The two-operand operators write into the left operand's cell and pop the right one last,
 * so a failure leaves the depth as it was. Text conversion is itself a built-in call, so
 * JoinAsText and CallBuiltInFunction both go through RunBuiltIn.
 */
#include "formula/runtime/instructions/operators.h"

#include <cmath>
#include <optional>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/call.h"

namespace tsdb {
namespace {

using Kind = FLStackValueKind;

// The blocks include both ends and rest on the order of FLOpcode: an opcode added between two ends
// takes that block's comparison. The operand types, which the opcodes also tell apart, are dropped
// here, and CompareTo works from the values.
std::optional<FLComparison> ComparisonOf(FLOpcode opcode) {
  using enum FLOpcode;
  struct Block {
    FLOpcode first;
    FLOpcode last;
    FLComparison comparison;
  };
  static constexpr Block kBlocks[] = {
      {kEqualNumber, kEqualDateTime, FLComparison::kEqual},
      {kLike, kLikeAny, FLComparison::kLike},
      {kStartsWith, kStartsWithAny, FLComparison::kStartsWith},
      {kEqualString, kEqualString, FLComparison::kEqual},
      {kLessNumber, kBelowStringRange, FLComparison::kLess},
      {kGreaterNumber, kAboveStringRange, FLComparison::kGreater},
      {kInString, kInStringRangeArray, FLComparison::kIn},
  };
  for (const Block& block : kBlocks) {
    if (opcode >= block.first && opcode <= block.last) return block.comparison;
  }
  return std::nullopt;
}

bool RunBuiltIn(FLCall call) {
  const FLBuiltIn* function = FLFindBuiltIn(call.id());
  return function && function->run ? function->run(call) : call.RaiseInternalError();
}

// The value is both the only argument and the result cell, so it is converted in place.
bool ConvertToText(FLEvaluator& evaluator, FLStackValue& value) {
  return value.kind() == Kind::kString ||
         RunBuiltIn(FLCall(evaluator, FLFunctionId::kToText, {&value, 1}, value));
}

}  // namespace

bool Negate(FLEvaluator& evaluator, Kind resultKind) {
  FLStackValue& top = evaluator.stack().ValueAt(0);
  // Subtracting from 0 turns 0 into 0, where a unary minus would give a negative zero.
  return evaluator.SetFiniteScaled(top, 0 - evaluator.GetScaled(top), resultKind);
}

bool Power(FLEvaluator& evaluator) {
  FLValueStack& stack = evaluator.stack();
  const double exponent = evaluator.GetScaled(stack.ValueAt(0)) / kNumberScale;
  const double base = evaluator.GetScaled(stack.ValueAt(1)) / kNumberScale;
  // The operands had their scale taken off, so that 2 to the power 3 is 8, and the result gets it
  // back. A root of a negative number or an overflow is not finite and fails here, before the pop.
  if (!evaluator.SetFiniteScaled(stack.ValueAt(1), std::pow(base, exponent) * kNumberScale)) {
    return false;
  }
  stack.PopValues(1);
  return true;
}

bool JoinStrings(FLEvaluator& evaluator) {
  FLValueStack& stack = evaluator.stack();
  FLStackValue& left = stack.ValueAt(1);
  const FLStackValue& right = stack.ValueAt(0);
  if (left.kind() != Kind::kString || right.kind() != Kind::kString) {
    return evaluator.RaiseInternalError();
  }
  // Tested before the append, so the left string is unchanged when the result would be too long.
  if (left.text().size() + right.text().size() > kMaxStringLength) {
    return evaluator.RaiseError(FormulaError::kStringTooLong);
  }
  left.text() += right.text();
  stack.PopValues(1);
  return true;
}

bool JoinAsText(FLEvaluator& evaluator) {
  return ConvertToText(evaluator, evaluator.stack().ValueAt(0)) &&
         ConvertToText(evaluator, evaluator.stack().ValueAt(1)) && JoinStrings(evaluator);
}

bool Compare(FLEvaluator& evaluator, FLOpcode opcode) {
  const std::optional<FLComparison> comparison = ComparisonOf(opcode);
  if (!comparison) return evaluator.RaiseInternalError();

  FLValueStack& stack = evaluator.stack();
  FLStackValue& left = stack.ValueAt(1);
  const std::optional<bool> holds =
      left.CompareTo(*comparison, stack.ValueAt(0), evaluator.caseSensitive());
  if (!holds) return evaluator.RaiseInternalError();
  left.SetBoolean(*holds);
  stack.PopValues(1);
  return true;
}

bool CallBuiltInFunction(FLEvaluator& evaluator, FLFunctionId id, std::size_t argumentCount,
                         std::uint16_t userFunctionIndex) {
  FLValueStack& stack = evaluator.stack();
  if (argumentCount > stack.size()) return evaluator.RaiseInternalError();

  const std::span<FLStackValue> arguments = stack.Top(argumentCount);
  // The result shares the first argument's cell, so a built-in must read that argument before it
  // writes. Without arguments the result needs a cell of its own.
  FLStackValue* result = arguments.empty() ? evaluator.NewValue() : &arguments.front();
  if (!result || !RunBuiltIn(FLCall(evaluator, id, arguments, *result, userFunctionIndex))) {
    return false;
  }
  // Three arguments pop two cells and leave the result on top. With none, the count minus 1 would
  // wrap.
  if (!arguments.empty()) stack.PopValues(argumentCount - 1);
  return true;
}

}  // namespace tsdb
