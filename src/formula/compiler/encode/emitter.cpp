/*
 * Turns a typed tree into stack code by recursive descent: EmitNode picks the form by the node's
 * kind, and operands are emitted before the instruction that takes them. What an instruction can
 * carry itself, such as a field, a variable or a literal, goes in as its operand. The walk does
 * not stop at a failure; the first one is kept in error_ and returned by EmitTree, and the output
 * is then of no use. held_ must match the real stack depth wherever a nested Exit can be emitted.
 */
#include "formula/compiler/encode/emitter.h"

#include <limits>
#include <optional>

#include "formula/compiler/operations.h"
#include "formula/core/formula_error.h"
#include "formula/core/parse_list.h"

namespace tsdb {
namespace {

using enum FLTokenKind;
using Op = FLOpcode;

template <class Value>
struct Mapping {
  FLTokenKind kind;
  Value value;
};

// Kinds that need no more than an opcode. They are looked up only when FLFindOperation has no
// answer.
constexpr Mapping<Op> kConversions[] = {
    {kToCurrency, Op::kNumberToCurrency},
    {kValueToRange, Op::kValueToRange},
    {kArrayToRangeArray, Op::kArrayToRangeArray},
    {kRangeToCurrency, Op::kRangeToCurrency},
    {kArrayToCurrency, Op::kArrayToCurrency},
    {kRangeArrayToCurrency, Op::kRangeArrayToCurrency},
    {kDateToStartOfDay, Op::kDateToStartOfDay},
    {kDateToEndOfDay, Op::kDateToEndOfDay},
    {kRangeToDateTime, Op::kRangeToDateTime},
    {kArrayToDateTime, Op::kArrayToDateTime},
    {kRangeArrayToDateTime, Op::kRangeArrayToDateTime},
};

// A bound that is missing still counts as included: kUpToExcluding sets kLowerIncluded beside
// kNoLowerBound, and leaves out kUpperIncluded to exclude the bound that it has.
constexpr Mapping<FLRangeBits> kRangeOperators[] = {
    {kTo, kBothIncluded},
    {kToExcludingLower, kUpperIncluded},
    {kToExcludingUpper, kLowerIncluded},
    {kToExcludingBoth, 0},
    {kUpTo, kNoLowerBound | kBothIncluded},
    {kUpToExcluding, kNoLowerBound | kLowerIncluded},
    {kUpFrom, kNoUpperBound | kBothIncluded},
    {kUpFromExcluding, kNoUpperBound | kUpperIncluded},
};

// The result is optional because 0 is a valid value, that of kToExcludingBoth. Callers test
// whether there is a result, not whether it is zero.
template <class Value, std::size_t kSize>
std::optional<Value> Find(const Mapping<Value> (&mappings)[kSize], FLTokenKind kind) {
  for (const Mapping<Value>& mapping : mappings) {
    if (mapping.kind == kind) return mapping.value;
  }
  return std::nullopt;
}

}  // namespace

// error_ is not reset, so each tree, and each pass over it, needs an emitter of its own.
Status FLEmitter::EmitTree(const FLParseTreeNode& tree) {
  EmitNode(tree);
  return error_;
}

void FLEmitter::EmitNode(const FLParseTreeNode& node) {
  // The field or alert is the node's second child and becomes an operand; no code is emitted for
  // the child, so its value is not pushed.
  const auto askField = [&](Op opcode) { out_.Emit(opcode, &node.second->field()); };
  const auto askAlert = [&](Op opcode) { out_.Emit(opcode, &node.second->alert()); };
  switch (node.kind) {
    case kField: return out_.Emit(Op::kPushField, &node.field());
    case kPrevious: return askField(Op::kPushPreviousField);
    case kNextValue: return askField(Op::kPushNextField);
    case kEvaluateAfter: return askField(Op::kEvaluateAfter);
    case kPreviousIsNull: return askField(Op::kPreviousIsNull);
    case kIsNull: return askField(Op::kIsNull);
    case kNextIsNull: return askField(Op::kNextIsNull);
    case kIsAlertEnabled: return askAlert(Op::kIsAlertEnabled);
    case kIsAlertTriggered: return askAlert(Op::kIsAlertTriggered);
    case kAlertMessage: return askAlert(Op::kAlertMessage);

    case kVariable: return out_.Emit(Op::kPushVariable, LookUp(node));
    case kVariableRead: return EmitRead(node);
    case kAssign:
    // The first item of a For loop's list is such a store. The value that it leaves on the stack
    // is the counter that the loop keeps there.
    case kForControl: return EmitStore(Op::kAssign, node);
    case kRedim: return EmitStore(Op::kReDim, node);
    case kRedimPreserve: return EmitStore(Op::kReDimPreserve, node);
    case kElementAssign:
      // The target is a subscript node, variable first and index second. The index is pushed
      // before the new value.
      EmitOperands(*node.first->second, node.second.get());
      return out_.Emit(Op::kAssignElement, LookUp(*node.first->first));

    case kList: EmitList(&node); return;
    case kArrayLiteral:
    case kValueToArray:
      // EmitList runs while the arguments are evaluated, so the code of the items comes before
      // kMakeArray, which gets their count.
      return out_.Emit(Op::kMakeArray, static_cast<std::uint16_t>(node.type),
                       EmitList(node.first.get()));
    case kFunctionCall: return EmitFunctionCall(node);
    case kUnaryPlus: return EmitNode(*node.first);

    // The limit is taken from the literal while encoding, not pushed at run time.
    case kOptionLoop: return out_.Emit(Op::kSetLoopLimit, node.first->As<std::int32_t>());
    case kSequence: return EmitSequence(node);
    case kAnd:
    case kOr:
    case kXor:
    case kImp: return EmitLogical(node);
    case kIf: return EmitConditional(node);
    case kWhileLoop:
    case kWhileWend: return EmitWhile(node);
    case kDoWhileLoop: return EmitDoWhile(node);
    case kFor: return EmitFor(node);
    case kExitLoop:
    case kExitFor:
    case kExitFunction: return EmitExit(node);
    case kFunction: return EmitCustomFunction(node);
    default: return node.IsLiteral() ? EmitLiteral(node) : EmitOperator(node);
  }
}

void FLEmitter::EmitOperands(const FLParseTreeNode& first, const FLParseTreeNode* second) {
  EmitNode(first);
  if (!second) return;
  // The first operand now lies on the stack, and an Exit within the second must pop it too.
  ++held_;
  EmitNode(*second);
  --held_;
}

// Answers the number of items.
std::uint16_t FLEmitter::EmitList(const FLParseTreeNode* list) {
  const std::size_t heldBefore = held_;
  // held_ grows after each item, so the third is emitted with two more values counted than the
  // first. It is restored at the end for callers whose next instruction takes the items; EmitFor,
  // which keeps them, adds them again.
  for (const FLParseTreeNode* rest = list; rest; rest = FLListNode(rest, 1), ++held_) {
    EmitNode(*FLListItem(rest, 0));
  }
  held_ = heldBefore;
  return CountOf(list);
}

void FLEmitter::EmitLiteral(const FLParseTreeNode& literal) {
  switch (literal.kind) {
    case kNumberLiteral: return out_.Emit(Op::kPushNumber, literal.number());
    case kCurrencyLiteral: return out_.Emit(Op::kPushCurrency, literal.number());
    case kWholeNumberLiteral: return out_.Emit(Op::kPushWholeNumber, literal.As<std::int32_t>());
    case kBooleanLiteral: return out_.Emit(Op::kPushBoolean, literal.As<bool>());
    case kDateLiteral: return out_.Emit(Op::kPushDate, literal.As<CKDay>());
    case kTimeLiteral: return out_.Emit(Op::kPushTime, literal.As<CKSeconds>());
    case kDateTimeLiteral: return out_.Emit(Op::kPushDateTime, literal.As<CKDateTime>());
    case kStringLiteral: return out_.EmitString(literal.text);
    case kNumberRangeLiteral: return EmitRangeLiteral<double>(Op::kPushNumberRange, literal);
    case kCurrencyRangeLiteral: return EmitRangeLiteral<double>(Op::kPushCurrencyRange, literal);
    case kWholeNumberRangeLiteral:
      return EmitRangeLiteral<std::int32_t>(Op::kPushWholeNumberRange, literal);
    case kDateRangeLiteral: return EmitRangeLiteral<CKDay>(Op::kPushDateRange, literal);
    case kTimeRangeLiteral: return EmitRangeLiteral<CKSeconds>(Op::kPushTimeRange, literal);
    case kDateTimeRangeLiteral:
      return EmitRangeLiteral<CKDateTime>(Op::kPushDateTimeRange, literal);
    case kStringRangeLiteral: {
      const auto& range = literal.As<FLRangeLiteral<KStringW>>();
      return out_.EmitStringRange(range.lower, range.upper, range.bits);
    }
    default: return Fail(FormulaError::kCannotEncode, literal);
  }
}

// `Bound` must be the type in which the literal stores its bounds. Number and currency ranges both
// use double, and only the opcode tells them apart.
template <class Bound>
void FLEmitter::EmitRangeLiteral(FLOpcode opcode, const FLParseTreeNode& literal) {
  const auto& range = literal.As<FLRangeLiteral<Bound>>();
  out_.Emit(opcode, range.lower, range.upper, range.bits);
}

// Conversions count as operators.
void FLEmitter::EmitOperator(const FLParseTreeNode& node) {
  if (!node.first) return Fail(FormulaError::kCannotEncode, node);
  // For `a[2]` only the index 2 is pushed. The variable becomes the operand of the instruction, so
  // the array itself is not put on the stack.
  const bool readsVariable = node.kind == kVariableSubscript;
  if (readsVariable) {
    EmitNode(*node.second);
  } else {
    EmitOperands(*node.first, node.second.get());
  }

  if (const auto operation = FLFindOperation(node)) {
    return readsVariable ? out_.Emit(operation->opcode, LookUp(*node.first))
                         : out_.Emit(operation->opcode);
  }
  if (const auto opcode = Find(kConversions, node.kind)) return out_.Emit(*opcode);
  if (const auto bits = Find(kRangeOperators, node.kind)) return out_.Emit(Op::kMakeRange, *bits);
  Fail(FormulaError::kCannotEncode, node);
}

// A variable that is still untyped has no value to read.
void FLEmitter::EmitRead(const FLParseTreeNode& read) {
  if (FLIsUntypedValueType(read.type)) return Fail(FormulaError::kSimpleValueRequired, read);
  out_.Emit(Op::kPushVariable, LookUp(*read.first));
}

// For a node of a variable and a value.
void FLEmitter::EmitStore(FLOpcode opcode, const FLParseTreeNode& node) {
  EmitNode(*node.second);
  out_.Emit(opcode, LookUp(*node.first));
}

void FLEmitter::EmitFunctionCall(const FLParseTreeNode& call) {
  const std::uint16_t count = EmitList(call.second.get());
  const FLCallee& callee = call.first->callee();
  out_.Emit(Op::kCall, callee.id, count, callee.userFunction,
            callee.customFunction ? callee.customFunction->AsFormulaDefinition() : nullptr);
}

FLFormulaVariableInterface* FLEmitter::LookUp(const FLParseTreeNode& variable) {
  // While measuring, only sizes count, so null will do as operand. A variable that the host does
  // not know therefore fails in the writing pass, not before; the null that is emitted then does
  // no harm, as the error makes the encoder drop the code.
  if (out_.IsMeasuring()) return nullptr;
  FLFormulaVariableInterface* found =
      host_.GetVariableManager()->FindVariable(variable.text, variable.scope(), &definition_);
  if (!found) Fail(FormulaError::kCannotEncode, variable);
  return found;
}

std::uint16_t FLEmitter::CountOf(const FLParseTreeNode* list) {
  const std::size_t count = FLListCount(list);
  // Instructions hold the count in 16 bits: 65535 items fit, while 65536 would become 0 in the
  // cast below.
  if (count > std::numeric_limits<std::uint16_t>::max()) Fail(FormulaError::kCannotEncode, *list);
  return static_cast<std::uint16_t>(count);
}

void FLEmitter::Fail(Status error, const FLParseTreeNode& at) {
  // Later failures are not reported to FLSetFormulaError, so the recorded position stays that of
  // the first.
  if (error_ == kOk) error_ = FLSetFormulaError(error, &definition_, at.span.start, at.span.end);
}

}  // namespace tsdb
