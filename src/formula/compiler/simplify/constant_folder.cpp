/*
 * Gathers pointers to the slots that hold the largest constant subtrees, then encodes each subtree
 * as a program of its own, runs it and hangs the resulting literal in the slot. Nothing is
 * replaced while the search is under way. Fields may count as constant while fieldsMayBeConstant_
 * is set; when a subtree fails to compute, a copy of the folder with that flag off tries again on
 * its smaller parts.
 */
#include "formula/compiler/simplify/constant_folder.h"

#include <memory>

#include "formula/compiler/encode/encoder.h"
#include "formula/compiler/simplify/literals.h"
#include "formula/core/custom_function_info.h"
#include "formula/core/formula_error.h"
#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/formula_evaluator.h"
#include "foundation/errors/current_error.h"

namespace tsdb {
namespace {

using enum FLTokenKind;

// Whether a node of the kind is constant when its children are.
constexpr bool IsPure(FLTokenKind kind) {
  const auto within = [kind](FLTokenKind first, FLTokenKind last) {
    return kind >= first && kind <= last;
  };
  // The tests rest on the order of FLTokenKind: a kind added between two of these ends counts as
  // pure at once, so one whose value can change between runs belongs outside them.
  return within(kPercent, kIf) || within(kLike, kStartsWith) || within(kPrevious, kNextIsNull) ||
         within(kArrayLiteral, kSubscript) || within(kUnaryPlus, kBranches) || FLIsConversion(kind);
}

// The evaluator does not know where in the text it is.
void PlaceCurrentError(FLFormulaFieldDefinitionBaseInterface& definition, FLSourceSpan span) {
  const CKErrorRef error = CKGetCurrentError();
  if (!FLFormulaErrorInfo::From(error)) return;
  FLSetFormulaErrorWithCauseRecord(error->code(), &definition, span.start, span.end, error->cause(),
                                   error->argument());
}

}  // namespace

// The slots never overlap, since a larger constant drops those inside it, so replacing one leaves
// the pointers to the others valid. The first failure ends the work, with earlier constants
// already replaced.
Status FLConstantFolder::FoldConstants(FLNodePtr& tree) const {
  Slots constants;
  Find(tree, constants);
  for (FLNodePtr* constant : constants) {
    if (const Status status = Fold(*constant); status != kOk) return status;
  }
  return kOk;
}

bool FLConstantFolder::Find(FLNodePtr& slot, Slots& found) const {
  if (!slot || slot->IsLiteral()) return true;
  FLParseTreeNode& node = *slot;
  const std::size_t foundBefore = found.size();
  switch (node.kind) {
    case kSequence:
    case kList: return FindInChain(slot, found);
    case kFunctionName: return IsFoldableFunction(node.callee());
    case kEvaluateAfter: return false;  // needs the field itself, not its value
    case kField:
      if (!IsConstantField(node.field())) return false;
      break;
    default: {
      // Both children are searched before either answer is tested, so that in `x + 2 * 3` the
      // product is found although x is not constant. In `1 + 2 * 3` the product's slot is appended
      // first, then cut off again in favour of the whole sum.
      const bool firstIsConstant = Find(node.first, found);
      const bool secondIsConstant = Find(node.second, found);
      if (!firstIsConstant || !secondIsConstant || !IsPure(node.kind)) return false;
    }
  }

  // A pair of branches has no value of its own.
  if (node.kind != kBranches && !node.IsConstant()) {
    found.resize(foundBefore);
    found.push_back(&slot);
  }
  return true;
}

// Each item of a list keeps its place, while the constant statements that end a sequence become
// one.
bool FLConstantFolder::FindInChain(FLNodePtr& chain, Slots& found) const {
  const FLTokenKind link = chain->kind;
  FLNodePtr* constantEnd = &chain;
  std::size_t foundBeforeEnd = found.size();

  FLNodePtr* rest = &chain;
  for (; (*rest)->kind == link; rest = &(*rest)->second) {
    if (Find((*rest)->first, found)) continue;
    // A constant end can start no earlier than after this item. In `x; 1 + 1; 2 + 2` it starts at
    // the second statement, and the slots of the two sums give way to a single one that folds to
    // 4.
    constantEnd = &(*rest)->second;
    foundBeforeEnd = found.size();
  }
  if (!Find(*rest, found)) return false;

  if (link == kSequence && constantEnd != rest) {
    found.resize(foundBeforeEnd);
    found.push_back(constantEnd);
  }
  return constantEnd == &chain;
}

bool FLConstantFolder::IsConstantField(const FLFieldDefinitionInterface& field) const {
  // Off during the second attempt in Fold, so that a subtree with fields falls apart into the
  // parts without them.
  if (!fieldsMayBeConstant_) return false;
  if (field.IsFieldKind5()) {
    return !rules_.restrictKind5Fields &&
           host_.AreKind5FieldsConstant(definition_.GetConstantClass());
  }
  return field.HasAdjacentRecordValues() &&
         host_.AreAdjacentRecordFieldsConstant(definition_.GetConstantClass());
}

bool FLConstantFolder::IsFoldableFunction(const FLCallee& callee) const {
  if (callee.id == FLFunctionId::kCustomFunction) {
    const FLCustomFunctionInfo* info =
        callee.customFunction->AsCustomFunction()->GetCustomFunctionInfo();
    return rules_.foldClockAndCustomFunctions && info && !info->loops();
  }
  const FLBuiltIn* builtIn = FLFindBuiltIn(callee.id);
  const FLFolding folding = builtIn ? builtIn->folding : FLFolding::kNever;
  return folding == FLFolding::kAlways ||
         (folding == FLFolding::kWithClock && rules_.foldClockAndCustomFunctions);
}

// What fails with the present values of the host's fields may succeed with later ones.
Status FLConstantFolder::Fold(FLNodePtr& constant) const {
  const Status status = EvaluateAndReplace(constant);
  // With the flag already off the failure is final, which keeps the retry one level deep. If `1 /
  // a + 2 * 3` fails for a field a, the retry leaves the division and folds the product to 6.
  if (status == kOk || status == CKError::kOutOfMemory || !fieldsMayBeConstant_) return status;

  CKClearError();
  FLConstantFolder withoutFields = *this;
  withoutFields.fieldsMayBeConstant_ = false;
  return withoutFields.FoldConstants(constant);
}

Status FLConstantFolder::EvaluateAndReplace(FLNodePtr& constant) const {
  std::unique_ptr<FLByteCode> code;
  Status status = FLEncoder(host_).Encode(definition_, constant.get(), code);
  if (status != kOk) return status;

  const FLSourceSpan span = constant->span;
  std::vector<FLStackValue> values;
  status = host_.GetEvaluator()->EvaluateProgram(
      definition_, *code, host_.IsCaseSensitiveComparison(), /*expectedResults=*/1, values);
  if (status != kOk) {
    PlaceCurrentError(definition_, span);
    return status;
  }
  if (values.empty()) return kOk;  // it met a null field, and so will each run

  FLNodePtr literal = FLNewConstant(values.front(), span);
  if (!literal) return FLSetFormulaError(CKError::kFailure, &definition_, span.start, span.end);
  constant = std::move(literal);
  return kOk;
}

}  // namespace tsdb
