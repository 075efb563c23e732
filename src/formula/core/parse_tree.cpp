#include "formula/core/parse_tree.h"

#include <cmath>
#include <limits>
#include <utility>

namespace tsdb {
namespace {

// Rotates each first child into the chain of second children, so that a node is childless by the
// time it is deleted.
void DeleteTree(FLNodePtr node) {
  while (node) {
    if (FLNodePtr first = std::move(node->first)) {
      node->first = std::move(first->second);
      first->second = std::move(node);
      node = std::move(first);
    } else {
      node = std::move(node->second);
    }
  }
}

std::optional<std::int32_t> WholeValueOf(const FLParseTreeNode& node) {
  if (node.kind != FLTokenKind::kNumberLiteral) return std::nullopt;
  return FLWholeNumberOf(node.number());
}

}  // namespace

FLParseTreeNode::~FLParseTreeNode() {
  if (first) DeleteTree(std::move(first));
  if (second) DeleteTree(std::move(second));
}

FLNodePtr FLParseTreeNode::Clone() const {
  FLNodePtr root;
  std::vector<std::pair<const FLParseTreeNode*, FLNodePtr*>> pending = {{this, &root}};
  while (!pending.empty()) {
    const auto [original, slot] = pending.back();
    pending.pop_back();
    *slot = FLNewNode(*original);
    if (original->second) pending.emplace_back(original->second.get(), &(*slot)->second);
    if (original->first) pending.emplace_back(original->first.get(), &(*slot)->first);
  }
  return root;
}

bool FLParseTreeNode::IsLiteral() const { return FLLiteralType(kind) != FLValueType::kInvalid; }

bool FLParseTreeNode::IsLiteralList() const {
  const FLParseTreeNode* node = this;
  for (; node->kind == FLTokenKind::kList; node = node->second.get()) {
    if (!node->first->IsLiteral()) return false;
  }
  return node->IsLiteral();
}

bool FLParseTreeNode::IsConstant() const {
  return IsLiteral() || (kind == FLTokenKind::kArrayLiteral && (!first || first->IsLiteralList()));
}

bool FLParseTreeNode::IsLeaf() const {
  using enum FLTokenKind;
  return IsLiteral() || kind == kField || kind == kFunctionName || kind == kUnknownName ||
         kind == kVariable || kind == kAlert;
}

const FLParseTreeNode& FLParseTreeNode::Unconverted() const {
  const FLParseTreeNode* node = this;
  while (FLIsConversion(node->kind)) node = node->first.get();
  return *node;
}

FLNodePtr FLNewNode(FLTokenKind kind, FLSourceSpan span, FLNodePtr first, FLNodePtr second) {
  auto node = std::make_unique<FLParseTreeNode>();
  node->kind = kind;
  node->span = span;
  node->first = std::move(first);
  node->second = std::move(second);
  return node;
}

FLNodePtr FLNewNode(FLToken token) { return std::make_unique<FLParseTreeNode>(std::move(token)); }

FLNodePtr FLNewLiteral(FLTokenKind kind, FLPayload value, FLSourceSpan span) {
  FLNodePtr node = FLNewNode(kind, span);
  node->type = FLLiteralType(kind);
  node->payload = std::move(value);
  return node;
}

FLNodePtr FLNewNumberLiteral(double scaled, FLSourceSpan span) {
  return FLNewLiteral(FLTokenKind::kNumberLiteral, scaled, span);
}

FLNodePtr FLNewBooleanLiteral(bool value, FLSourceSpan span) {
  return FLNewLiteral(FLTokenKind::kBooleanLiteral, value, span);
}

FLNodePtr FLNewStringLiteral(KStringW text, FLSourceSpan span) {
  FLNodePtr node = FLNewNode(FLTokenKind::kStringLiteral, span);
  node->type = FLValueType::kString;
  node->size = FLStringSize(text);
  node->text = std::move(text);
  return node;
}

FLNodePtr FLNewVariableNode(KStringW name, FLValueType type, FLVariableScope scope,
                            FLSourceSpan span) {
  FLNodePtr node = FLNewNode(FLTokenKind::kVariable, span);
  node->type = type;
  node->text = std::move(name);
  node->payload = scope;
  return node;
}

FLNodePtr FLNewFieldNode(FLFieldDefinitionInterface& field, FLSourceSpan span) {
  FLNodePtr node = FLNewNode(FLTokenKind::kField, span);
  node->payload = FLFieldUse(&field);
  return node;
}

FLNodePtr FLNewAlertNode(FLReportAlertInterface& alert, FLSourceSpan span) {
  FLNodePtr node = FLNewNode(FLTokenKind::kAlert, span);
  node->payload = FLAlertRef(&alert);
  return node;
}

FLValueType FLLiteralType(FLTokenKind kind) {
  using enum FLTokenKind;
  switch (kind) {
    case kNumberLiteral:
    case kWholeNumberLiteral: return FLValueType::kNumber;
    case kCurrencyLiteral: return FLValueType::kCurrency;
    case kBooleanLiteral: return FLValueType::kBoolean;
    case kDateLiteral: return FLValueType::kDate;
    case kTimeLiteral: return FLValueType::kTime;
    case kDateTimeLiteral: return FLValueType::kDateTime;
    case kStringLiteral: return FLValueType::kString;
    case kNumberRangeLiteral:
    case kWholeNumberRangeLiteral: return FLValueType::kNumberRange;
    case kCurrencyRangeLiteral: return FLValueType::kCurrencyRange;
    case kDateRangeLiteral: return FLValueType::kDateRange;
    case kTimeRangeLiteral: return FLValueType::kTimeRange;
    case kDateTimeRangeLiteral: return FLValueType::kDateTimeRange;
    case kStringRangeLiteral: return FLValueType::kStringRange;
    default: return FLValueType::kInvalid;
  }
}

void FLWrapNode(FLNodePtr& slot, FLTokenKind kind, FLValueType type) {
  FLNodePtr wrapper = FLNewNode(kind, slot->span);
  wrapper->type = type;
  wrapper->first = std::move(slot);
  slot = std::move(wrapper);
}

std::optional<std::int32_t> FLWholeNumberOf(double scaled) {
  using Limits = std::numeric_limits<std::int32_t>;
  const double value = scaled / kNumberScale;
  if (value != std::floor(value) || value < Limits::min() || value > Limits::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

bool FLToWholeNumberLiteral(FLParseTreeNode& node) {
  const std::optional<std::int32_t> value = WholeValueOf(node);
  if (!value) return false;

  node.kind = FLTokenKind::kWholeNumberLiteral;
  node.payload = *value;
  return true;
}

bool FLToWholeNumberRange(FLParseTreeNode& node) {
  if (node.kind != FLTokenKind::kTo) return false;
  const std::optional<std::int32_t> lower = WholeValueOf(*node.first);
  const std::optional<std::int32_t> upper = WholeValueOf(*node.second);
  if (!lower || !upper) return false;

  node.kind = FLTokenKind::kWholeNumberRangeLiteral;
  node.payload = FLRangeLiteral<std::int32_t>{*lower, *upper};
  node.first.reset();
  node.second.reset();
  return true;
}

}  // namespace tsdb
