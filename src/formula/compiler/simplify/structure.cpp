/*
 * Walks the tree from the leaves up and replaces a node in its slot when literal operands settle
 * what it does. Working upwards lets a reduced child decide its parent in the same pass. Most
 * reductions only move or drop nodes, but a select with a constant selector goes back to the
 * constant folder, once for each case it decides.
 */
#include "formula/compiler/simplify/structure.h"

#include <utility>

#include "formula/compiler/syntax/names.h"
#include "formula/core/parse_list.h"

namespace tsdb {
namespace {

using enum FLTokenKind;

// False for a node that is no boolean literal, whichever truth is asked for, so Is(true) and
// Is(false) can both fail.
bool Is(bool truth, const FLNodePtr& node) {
  return node->kind == kBooleanLiteral && node->As<bool>() == truth;
}

FLNodePtr NewSequence(FLNodePtr statement, FLNodePtr last, FLSourceSpan span) {
  FLNodePtr sequence = FLNewNode(kSequence, span, std::move(statement), std::move(last));
  sequence->type = sequence->second->type;
  return sequence;
}

// `neutral` is the operand that leaves the other one as it is.
void DropNeutralOperand(FLNodePtr& slot, bool neutral) {
  // `x And True` becomes x. `x Xor True` stays, since True is not neutral there and would turn x
  // round.
  if (Is(neutral, slot->first)) {
    slot = std::move(slot->second);
  } else if (Is(neutral, slot->second)) {
    slot = std::move(slot->first);
  }
}

// `and` and `or`, whose left operand decides unless it is neutral.
void SimplifyShortCircuit(FLNodePtr& slot, bool neutral) {
  // `False And f(x)` becomes False, as a run would not call f. In `f(x) And False` the left side
  // is no literal and the right one is not neutral, so the call stays.
  if (Is(!neutral, slot->first)) {
    slot = std::move(slot->first);
  } else {
    DropNeutralOperand(slot, neutral);
  }
}

void SimplifyImplication(FLNodePtr& slot) {
  if (Is(true, slot->first)) {
    slot = std::move(slot->second);
  } else if (Is(false, slot->first)) {
    // A literal on the right alone changes nothing, because the left operand would still be
    // evaluated.
    slot = FLNewBooleanLiteral(true, slot->span);
  }
}

void SimplifyWhile(FLNodePtr& loop) {
  if (Is(false, loop->first)) loop = FLNewBooleanLiteral(true, loop->span);
}

// A loop that never runs still sets its counter.
void SimplifyFor(FLNodePtr& loop) {
  FLNodePtr& control = loop->first->first;
  const FLParseTreeNode& start = *control->second;
  const FLParseTreeNode& end = *FLListItem(loop->first.get(), 1);
  const FLParseTreeNode& step = *FLListItem(loop->first.get(), 2);
  if (start.kind != kNumberLiteral || end.kind != kNumberLiteral || step.kind != kNumberLiteral) {
    return;
  }

  // `For i = 5 To 1 Step 1` starts past its end, as 5 > 1, and so does 1 To 5 with step -1. From 3
  // to 3 the body runs once, so the loop stays. A step of zero counts as upward.
  const bool startsPastEnd =
      step.number() >= 0 ? start.number() > end.number() : start.number() < end.number();
  if (!startsPastEnd) return;
  // The control node holds the counter and the start value, just as an assignment holds its target
  // and value, so a new kind is enough.
  control->kind = kAssign;
  loop = NewSequence(std::move(control), FLNewBooleanLiteral(true, loop->span), loop->span);
}

// Replaces a conditional whose condition is a literal, and answers the condition.
bool TakeBranch(FLNodePtr& conditional) {
  // Anything but a literal True takes the second branch, so the condition must be decided before
  // the call.
  const bool taken = Is(true, conditional->first);
  FLParseTreeNode& branches = *conditional->second;
  conditional = std::move(taken ? branches.first : branches.second);
  return taken;
}

// What a case with constant values tests against them; null for any other node.
const FLParseTreeNode* SubjectOfConstantCase(const FLParseTreeNode& node) {
  if (node.kind != kIf) return nullptr;
  const FLParseTreeNode& test = *node.first;
  return test.kind == kIn && test.second->IsConstant() ? test.first.get() : nullptr;
}

// The first case of a select assigns the selector to a variable inside its own test, and later
// cases read that variable. The prefix keeps out conditions that assign to other variables.
bool IsConstantSelect(const FLParseTreeNode& node) {
  const FLParseTreeNode* subject = SubjectOfConstantCase(node);
  return subject && subject->kind == kAssign && subject->second->IsConstant() &&
         subject->first->text.view().starts_with(kSelectVariablePrefix);
}

bool IsConstantCaseOf(const KStringW& selectVariable, const FLParseTreeNode& node) {
  const FLParseTreeNode* subject = SubjectOfConstantCase(node);
  return subject && subject->kind == kVariableRead && subject->first->text == selectVariable;
}

bool Names(const FLParseTreeNode& tree, const KStringW& variable) {
  // The walk stops, and answers false, as soon as the callback meets the name.
  return !FLForEachNode(&tree, [&](const FLParseTreeNode& node) {
    return node.kind != kVariable || !FLIsSameName(node.text, variable);
  });
}

// Decides one case after the other, for as long as their values are constant.
Status SimplifySelect(const FLConstantFolder& folder, FLNodePtr& select) {
  const FLSourceSpan span = select->span;
  FLNodePtr assignment = std::move(select->first->first);
  const KStringW variable = assignment->first->text;
  do {
    // A clone, because the next case needs the value too and the assignment may have to return.
    // With selector 2 and cases 1 and 2, `2 In 1` folds to False, the second case moves up, and `2
    // In 2` takes its branch.
    select->first->first = assignment->second->Clone();
    if (const Status status = folder.FoldConstants(select->first); status != kOk) return status;
  } while (!TakeBranch(select) && IsConstantCaseOf(variable, *select));

  // A later case whose values are not constant still reads the variable, so the assignment goes in
  // front of what is left.
  if (Names(*select, variable))
    select = NewSequence(std::move(assignment), std::move(select), span);
  return kOk;
}

Status SimplifyNode(const FLConstantFolder& folder, FLNodePtr& slot) {
  // clang-format off
  switch (slot->kind) {
    case kAnd: SimplifyShortCircuit(slot, true); break;
    case kOr:  SimplifyShortCircuit(slot, false); break;
    case kXor: DropNeutralOperand(slot, false); break;
    case kEqv: DropNeutralOperand(slot, true); break;
    case kImp: SimplifyImplication(slot); break;
    case kFor: SimplifyFor(slot); break;
    // kDoWhileLoop is absent because its body runs before the condition is tested, and a false
    // condition does not cancel that first round.
    case kWhileLoop:
    case kWhileWend: SimplifyWhile(slot); break;
    case kIf:
      if (IsConstantSelect(*slot)) return SimplifySelect(folder, slot);
      if (slot->first->kind == kBooleanLiteral) TakeBranch(slot);
      break;
    default: break;
  }
  // clang-format on
  return kOk;
}

// Children before their parent.
Status SimplifySubtree(const FLConstantFolder& folder, FLNodePtr& tree) {
  FLNodePtr* rest = &tree;
  // Chains are followed in a loop, so a long list of statements does not deepen the recursion. The
  // links themselves are not passed to SimplifyNode.
  for (; *rest && FLIsChainLink((*rest)->kind); rest = &(*rest)->second) {
    if (const Status status = SimplifySubtree(folder, (*rest)->first); status != kOk) return status;
  }
  if (!*rest) return kOk;

  Status status = SimplifySubtree(folder, (*rest)->first);
  if (status == kOk) status = SimplifySubtree(folder, (*rest)->second);
  return status == kOk ? SimplifyNode(folder, *rest) : status;
}

}  // namespace

Status FLSimplifyStructure(const FLConstantFolder& folder, FLNodePtr& tree) {
  // The assignment has the value already.
  if (FLIsAssignmentAndRead(*tree)) tree = std::move(tree->first);
  return SimplifySubtree(folder, tree);
}

bool FLIsAssignmentAndRead(const FLParseTreeNode& tree) {
  if (tree.kind != kSequence || tree.first->kind != kAssign || tree.second->kind != kVariableRead) {
    return false;
  }
  const FLParseTreeNode& variable = *tree.first->first;
  return variable.scope() == FLVariableScope::kLocal &&
         FLIsSameName(variable.text, tree.second->first->text);
}

}  // namespace tsdb
