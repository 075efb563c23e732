#include "formula/compiler/simplify/constant_folder.h"

#include <cstdint>
#include <memory>

#include "formula/compiler/encode/encoder.h"
#include "formula/compiler/simplify/literals.h"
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

bool IsCustomFunctionCall(const FLParseTreeNode& node) {
  return node.kind == kFunctionCall && node.first->callee().id == FLFunctionId::kCustomFunction;
}

bool ReadsAField(const FLParseTreeNode& tree) {
  return !FLForEachNode(&tree, [](const FLParseTreeNode& node) { return node.kind != kField; });
}

}  // namespace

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
    case kFunctionName: return IsFoldableFunction(node.callee().id);
    case kEvaluateAfter: return false;  // needs the field itself, not its value
    case kField:
      if (!IsConstantField(node.field())) return false;
      break;
    default: {
      const bool firstIsConstant = Find(node.first, found);
      const bool secondIsConstant = Find(node.second, found);
      if (!firstIsConstant || !secondIsConstant || !IsPure(node.kind)) return false;
      if (IsCustomFunctionCall(node)) return TryCall(slot, found, foundBefore);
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
  if (!fieldsMayBeConstant_) return false;
  if (field.IsFieldKind5()) {
    return !rules_.restrictKind5Fields &&
           host_.AreKind5FieldsConstant(definition_.GetConstantClass());
  }
  return field.HasAdjacentRecordValues() &&
         host_.AreAdjacentRecordFieldsConstant(definition_.GetConstantClass());
}

bool FLConstantFolder::IsFoldableFunction(FLFunctionId id) const {
  if (id == FLFunctionId::kCustomFunction) return rules_.foldClockAndCustomFunctions;
  const FLBuiltIn* builtIn = FLFindBuiltIn(id);
  const FLFolding folding = builtIn ? builtIn->folding : FLFolding::kNever;
  return folding == FLFolding::kAlways ||
         (folding == FLFolding::kWithClock && rules_.foldClockAndCustomFunctions);
}

// A call is computed on its own before anything that encloses it, so that it runs once here
// however deep it lies. Its value replaces it unless it reads a field, whose value may be a
// different one after a failure further up (see Fold). A failure is left for what encloses the
// call to meet again and report, or to pass by, where the call lies in a branch that no run takes.
bool FLConstantFolder::TryCall(FLNodePtr& call, Slots& found, std::size_t foundBefore) const {
  std::vector<FLStackValue> values;
  bool loops = false;
  const Status status = Compute(*call, values, loops);
  if (status != kOk) CKClearError();
  if (loops) return false;

  if (status == kOk && !values.empty() && !ReadsAField(*call)) {
    if (FLNodePtr literal = FLNewConstant(values.front(), call->span)) {
      found.resize(foundBefore);
      call = std::move(literal);
      return true;
    }
  }
  found.resize(foundBefore);
  found.push_back(&call);
  return true;
}

// What fails with the present values of the host's fields may succeed with later ones.
Status FLConstantFolder::Fold(FLNodePtr& constant) const {
  const Status status = EvaluateAndReplace(constant);
  if (status == kOk || status == CKError::kOutOfMemory || !fieldsMayBeConstant_) return status;

  CKClearError();
  FLConstantFolder withoutFields = *this;
  withoutFields.fieldsMayBeConstant_ = false;
  return withoutFields.FoldConstants(constant);
}

Status FLConstantFolder::Compute(const FLParseTreeNode& constant, std::vector<FLStackValue>& values,
                                 bool& loops) const {
  std::unique_ptr<FLByteCode> code;
  Status status = FLEncoder(host_).Encode(definition_, &constant, code);
  if (status != kOk) return status;

  std::int64_t loopTests = 0;
  status =
      host_.GetEvaluator()->EvaluateProgram(definition_, *code, host_.IsCaseSensitiveComparison(),
                                            /*expectedResults=*/1, values, &loopTests);
  loops = loopTests > 0;
  if (status != kOk) PlaceCurrentError(definition_, constant.span);
  return status;
}

// Only a custom function loops, and each call of one has been tried on its own before: what is
// found to be constant does not loop.
Status FLConstantFolder::EvaluateAndReplace(FLNodePtr& constant) const {
  std::vector<FLStackValue> values;
  bool loops = false;
  if (const Status status = Compute(*constant, values, loops); status != kOk) return status;
  if (values.empty()) return kOk;  // it met a null field, and so will each run

  const FLSourceSpan span = constant->span;
  FLNodePtr literal = FLNewConstant(values.front(), span);
  if (!literal) return FLSetFormulaError(CKError::kFailure, &definition_, span.start, span.end);
  constant = std::move(literal);
  return kOk;
}

}  // namespace tsdb
