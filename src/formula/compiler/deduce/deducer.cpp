#include "formula/compiler/deduce/deducer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "formula/core/formula_error.h"
#include "formula/core/nesting.h"
#include "formula/core/parse_list.h"
#include "formula/runtime/builtins/string_sizes.h"

namespace tsdb {
namespace {

using enum FLTokenKind;

constexpr std::int64_t kEmptySize = FLSizeOfLength(0);

std::int64_t SizeOfJoined(std::int64_t left, std::int64_t right) {
  return left + right - kEmptySize;
}

std::int64_t SizeOfLargestItem(const FLParseTreeNode* list) {
  if (!list) return kMaxStringSize;
  std::int32_t size = 0;
  for (; list; list = FLListNode(list, 1)) size = std::max(size, FLListItem(list, 0)->size);
  return size;
}

std::int64_t SizeOfSubscript(const FLParseTreeNode& value, const FLParseTreeNode& index) {
  if (value.type != FLValueType::kString) return value.size;
  if (index.type == FLValueType::kNumber) return FLSizeOfLength(1);
  if (index.kind != kWholeNumberRangeLiteral) return value.size;

  const auto& range = index.As<FLRangeLiteral<std::int32_t>>();
  const auto [first, last] = std::minmax(range.lower, range.upper);
  return first > 0 && last <= FLMaxLengthOf(value) ? FLSizeOfLength(last - first + 1) : value.size;
}

}  // namespace

Status FLDeducer::Deduce(FLFormulaInterface& host, Definition& definition,
                         const FLFormulaVariableInterfaceSet& variables, Node& tree) {
  Shared shared{host};
  FLDeducer deducer(shared, definition);
  for (const FLFormulaVariableInterface* variable : variables) deducer.Declare(variable);
  deducer.Walk(&tree);
  return shared.error;
}

void FLDeducer::Walk(Node* node) {
  if (!node || shared_.error != kOk) return;
  const FLNestingLevel level;  // counted for the calls of custom functions below
  if (FLIsChainLink(node->kind)) return WalkChain(*node);

  WalkChildren(*node);
  if (node->kind == kExitFunction) NoteExit(*node);
  if (node->kind == kField && node->field().IsFormulaDefinition()) {
    ForgetVariablesOf(*node->field().AsFormulaDefinition());
  }
  if (FLIsSizedValueType(node->type) && shared_.error == kOk) {
    node->size =
        static_cast<Size>(std::clamp<std::int64_t>(SizeOf(*node), kEmptySize, kMaxStringSize));
  }
}

void FLDeducer::WalkChain(Node& chain) {
  Node* rest = &chain;
  for (; rest->kind == chain.kind; rest = rest->second.get()) Walk(rest->first.get());
  Walk(rest);

  if (chain.kind != kSequence) return;
  for (Node* link = &chain; link != rest; link = link->second.get()) link->size = rest->size;
}

void FLDeducer::WalkChildren(Node& node) {
  Node* first = node.first.get();
  Node* second = node.second.get();
  switch (node.kind) {
    case kFor:
    case kWhileLoop:
    case kWhileWend:
    case kDoWhileLoop: return WalkLoop(node);
    case kFunction:
      Walk(first);
      BindParameters(first);
      return Walk(second);
    case kAnd:
    case kOr:
    case kImp:
      Walk(std::exchange(first, nullptr));
      [[fallthrough]];  // the right operand is a branch
    case kBranches:
      ++branchDepth_;
      Walk(first);
      Walk(second);
      --branchDepth_;
      return;
    case kVariableSubscript:
    case kRedimPreserve:
      // The variable is read last.
      Walk(second);
      return Walk(first);
    default: Walk(first); return Walk(second);
  }
}

void FLDeducer::WalkLoop(Node& loop) {
  ++loopDepth_;
  Walk(loop.first.get());
  Walk(loop.second.get());
  --loopDepth_;
  if (exitInLoop_) NoteExit(*std::exchange(exitInLoop_, nullptr));
}

// Also applies what the node does to a variable.
std::int64_t FLDeducer::SizeOf(const Node& node) {
  const Node* first = node.first.get();
  const Node* second = node.second.get();
  switch (node.kind) {
    case kStringLiteral:
    case kField: return node.size;
    case kVariable: return VariableSize(node);
    case kVariableRead:
    case kRedimPreserve:
    case kValueToArray: return first->size;
    case kFunction:
    case kIf:
    case kPrevious:
    case kNextValue: return second->size;
    case kBranches: return std::max(first->size, second->size);
    case kAlertMessage: return second->alert().GetMessageLength();

    case kAssign: Assign(*first, *second); return second->size;
    case kElementAssign: AssignElement(*first->first, *second); return second->size;
    case kRedim: Store(*first, kEmptySize); return kEmptySize;

    case kConcatenate: return SizeOfJoined(FLTextSize(*first), FLTextSize(*second));
    case kAdd:
      return node.type == FLValueType::kString ? SizeOfJoined(first->size, second->size)
                                               : std::max(first->size, second->size);
    case kArrayLiteral: return SizeOfLargestItem(first);
    case kSubscript:
    case kVariableSubscript: return SizeOfSubscript(*first, *second);
    case kFunctionCall: return SizeOfCall(node);
    default: Fail(node); return kMaxStringSize;
  }
}

void FLDeducer::Fail(const Node& at) {
  if (shared_.error != kOk) return;
  shared_.error = FLSetFormulaError(FormulaError::kUnexpectedConstruct, &definition_, at.span.start,
                                    at.span.end);
}

}  // namespace tsdb
