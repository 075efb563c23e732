// FLEmitter's sequences, branches and loops.

#include <algorithm>
#include <limits>
#include <utility>

#include "formula/compiler/encode/emitter.h"
#include "formula/core/parse_list.h"
#include "foundation/messages/formula_messages.h"

namespace tsdb {
namespace {

using enum FLTokenKind;
using Op = FLOpcode;

// A For loop keeps its counter, its end and its step on the stack.
constexpr std::size_t kForLoopValues = 3;

}  // namespace

// Each statement but the last is emitted as discarded; the last goes through EmitNode, so its
// value becomes that of the sequence. The loop follows the right-hand chain without recursing, so
// a long formula costs no call depth there.
void FLEmitter::EmitSequence(const FLParseTreeNode& sequence) {
  const FLParseTreeNode* rest = &sequence;
  for (; rest->kind == kSequence; rest = rest->second.get()) EmitDiscarded(rest->first.get());
  EmitNode(*rest);
}

// Leaves nothing on the stack. A variable that is only named, as in its declaration, needs no code.
void FLEmitter::EmitDiscarded(const FLParseTreeNode* statements) {
  for (; statements && statements->kind == kSequence; statements = statements->second.get()) {
    EmitDiscarded(statements->first.get());
  }
  // Skipping the read also keeps an untyped variable away from EmitRead, which would fail on it.
  if (!statements || statements->kind == kVariableRead) return;
  EmitNode(*statements);
  out_.Emit(Op::kPop);
}

// The right operand is evaluated only where it decides.
void FLEmitter::EmitLogical(const FLParseTreeNode& node) {
  if (node.kind == kXor) {
    // True Xor True: the jump takes the right value and falls through, and kNot turns the left
    // True into False. With a false right operand, the left one is already the answer.
    EmitOperands(*node.first, node.second.get());
    const FLCodeOffset keepLeft = out_.EmitJump(Op::kJumpIfFalse);
    out_.Emit(Op::kNot);
    return out_.PatchJump(keepLeft);
  }

  EmitNode(*node.first);
  const FLCodeOffset ifFalse = out_.EmitJump(Op::kJumpIfFalse);
  node.kind == kOr ? out_.Emit(Op::kPushBoolean, true) : EmitNode(*node.second);
  const FLCodeOffset done = out_.EmitJump(Op::kJump);
  out_.PatchJump(ifFalse);
  // `False Imp x` lands here and pushes True, `False And x` pushes False, neither running x. The
  // jump has taken the left value, so each path must push one.
  node.kind == kOr ? EmitNode(*node.second) : out_.Emit(Op::kPushBoolean, node.kind == kImp);
  out_.PatchJump(done);
}

void FLEmitter::EmitConditional(const FLParseTreeNode& conditional) {
  const FLParseTreeNode& branches = *conditional.second;
  EmitNode(*conditional.first);
  const FLCodeOffset ifFalse = out_.EmitJump(Op::kJumpIfFalse);
  EmitNode(*branches.first);
  const FLCodeOffset done = out_.EmitJump(Op::kJump);
  out_.PatchJump(ifFalse);
  EmitNode(*branches.second);
  out_.PatchJump(done);
}

// Within the body, `target` is the innermost of its sort.
void FLEmitter::EmitBody(const FLParseTreeNode* body, ExitTarget*& innermost, ExitTarget& target) {
  // `innermost` refers to loop_, forLoop_ or function_. The outer target must be back before the
  // caller's `target` goes out of scope.
  ExitTarget* const outer = std::exchange(innermost, &target);
  EmitDiscarded(body);
  innermost = outer;
}

void FLEmitter::EmitWhile(const FLParseTreeNode& loop) {
  ExitTarget target{held_};
  const FLCodeOffset start = out_.position();
  EmitNode(*loop.first);
  target.jumps.push_back(out_.EmitJump(Op::kLoopTest));
  // This sort of loop does not become a target, so an Exit inside it goes to a loop further out.
  if (loop.kind == kWhileWend) {
    EmitDiscarded(loop.second.get());
  } else {
    EmitBody(loop.second.get(), loop_, target);
  }
  out_.Emit(Op::kLoopJump, start);
  PatchJumps(target);
  // The failed test and the exits land before this push, so that the loop, like other statements,
  // leaves one value for EmitDiscarded to pop.
  out_.Emit(Op::kPushBoolean, true);
}

void FLEmitter::EmitDoWhile(const FLParseTreeNode& loop) {
  ExitTarget target{held_};
  const FLCodeOffset start = out_.position();
  EmitBody(loop.first.get(), loop_, target);
  EmitNode(*loop.second);
  // kLoopTest jumps when its value is false, so the condition is inverted: True becomes False and
  // jumps back to `start`.
  out_.Emit(Op::kNot);
  out_.Emit(Op::kLoopTest, start);
  PatchJumps(target);
  out_.Emit(Op::kPushBoolean, true);
}

void FLEmitter::EmitFor(const FLParseTreeNode& loop) {
  const FLParseTreeNode& counter = *loop.first->first->first;
  EmitList(loop.first.get());
  // EmitList restores held_, though its three values stay on the stack. Counting them before
  // `target` is made lets Exit For leave them to the EmitPop below, while an Exit to a target
  // further out pops them itself.
  held_ += kForLoopValues;

  ExitTarget target{held_};
  const FLCodeOffset test = out_.position();
  target.jumps.push_back(out_.EmitJump(Op::kForTest));
  EmitBody(loop.second.get(), forLoop_, target);
  out_.Emit(Op::kForStep, LookUp(counter));
  out_.Emit(Op::kLoopJump, test);
  PatchJumps(target);

  held_ -= kForLoopValues;
  EmitPop(kForLoopValues);
  out_.Emit(Op::kPushBoolean, true);
}

void FLEmitter::EmitExit(const FLParseTreeNode& exit) {
  ExitTarget* target = function_;
  Status misplaced = FormulaError::kCannotEncode;
  if (exit.kind == kExitFor) {
    target = forLoop_;
    misplaced = FormulaError::kExitForOutsideLoop;
  } else if (exit.kind == kExitLoop) {
    target = loop_;
    misplaced = definition_.GetSyntax() == FLSyntax::kBasic ? FormulaError::kExitDoOutsideLoop
                                                            : FormulaError::kExitWhileOutsideLoop;
  }
  if (!target) return Fail(misplaced, exit);

  // With a For directly in a Do, held_ is 3 higher in the For body than at the Do, so Exit Do pops
  // 3 and Exit For none. held_ itself stays, as the code that follows is for paths that did not
  // exit.
  EmitPop(held_ - target->held);
  target->jumps.push_back(out_.EmitJump(Op::kLoopJump));
}

void FLEmitter::EmitCustomFunction(const FLParseTreeNode& function) {
  EmitCustomFunctionPrologue(function.first.get());
  if (definition_.GetSyntax() != FLSyntax::kBasic) return EmitNode(*function.second);

  // The result is in a variable, which is read afterwards.
  ExitTarget target{held_};
  // function_ is set only here, so Exit Function in another syntax fails with kCannotEncode.
  EmitBody(function.second.get(), function_, target);
  PatchJumps(target);
  out_.Emit(Op::kPushBoolean, true);
}

// Pushes all defaults; the instruction takes those of the arguments that a call leaves off.
void FLEmitter::EmitCustomFunctionPrologue(const FLParseTreeNode* parameters) {
  std::vector<FLFormulaVariableInterface*> variables;
  variables.reserve(CountOf(parameters));
  std::uint16_t optionalCount = 0;
  for (const FLParseTreeNode* parameter : FLListItems(parameters)) {
    const bool isOptional = parameter->kind == kOptional;
    if (isOptional) {
      EmitNode(*parameter->second);
      ++optionalCount;
    }
    variables.push_back(LookUp(isOptional ? *parameter->first : *parameter));
  }
  out_.EmitBindParameters(variables, optionalCount);
}

void FLEmitter::EmitPop(std::size_t count) {
  while (count > 0) {
    // The operand has 8 bits: 300 values go as 255 and 45.
    const std::size_t part = std::min<std::size_t>(count, std::numeric_limits<std::uint8_t>::max());
    out_.Emit(Op::kPopValues, static_cast<std::uint8_t>(part));
    count -= part;
  }
}

void FLEmitter::PatchJumps(const ExitTarget& target) {
  for (const FLCodeOffset jump : target.jumps) out_.PatchJump(jump);
}

}  // namespace tsdb
