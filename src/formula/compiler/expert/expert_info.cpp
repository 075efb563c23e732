#include "formula/compiler/expert/expert_info.h"

#include "formula/compiler/simplify/simplifier.h"
#include "formula/compiler/simplify/structure.h"
#include "formula/core/parse_list.h"

namespace tsdb {
namespace {

// Neither today's date nor the result of another function may pass for a value that was entered.
constexpr FLFoldingRules kArgumentFolding = {.restrictKind5Fields = true,
                                             .foldClockAndCustomFunctions = false};

// The one expression that a formula consists of; null for a Basic formula that does more.
FLParseTreeNode* ExpressionOf(FLParseTreeNode& tree, FLSyntax syntax) {
  if (syntax != FLSyntax::kBasic) return &tree;
  // The read that ends a Basic formula is that of its result variable.
  return FLIsAssignmentAndRead(tree) ? tree.first->second.get() : nullptr;
}

bool IsCustomCall(const FLParseTreeNode* node) {
  return node && node->kind == FLTokenKind::kFunctionCall && node->first->callee().customFunction;
}

bool CanBeEntered(const FLParseTreeNode& argument) {
  const bool isEmptyArray = argument.kind == FLTokenKind::kArrayLiteral && !argument.first;
  return (argument.IsConstant() && !isEmptyArray) ||
         argument.Unconverted().kind == FLTokenKind::kField;
}

}  // namespace

KStringW FLFormulaExpertInfo::GetFormulaText(FLSyntax syntax) const {
  const KStringW call =
      function_->GetName() + u" (" + FLFormulaTextOfList(bindings_, syntax) + u")\r\n";
  return syntax == FLSyntax::kBasic ? u"formula = " + call : call;
}

Status BuildFormulaExpertInfo(FLFormulaFieldDefinitionBaseInterface& definition,
                              FLParseTreeNode* tree, const FLSimplifier& simplifier,
                              std::unique_ptr<FLFormulaExpertInfo>& info) {
  info.reset();
  FLParseTreeNode* call = tree ? ExpressionOf(*tree, definition.GetSyntax()) : nullptr;
  if (!IsCustomCall(call)) return kOk;

  for (FLNodePtr* argument : FLListSlots(call->second)) {
    const Status status = simplifier.Simplify(definition, kArgumentFolding, *argument);
    if (status != kOk) return status;
  }

  FormulaExpertBindingsArray bindings;
  for (const FLParseTreeNode* argument : FLListItems(call->second.get())) {
    if (!CanBeEntered(*argument)) return kOk;
    bindings.push_back(FormulaExpertBinding::CreateFromNode(*argument));
  }
  info = std::make_unique<FLFormulaExpertInfo>(*call->first->callee().customFunction,
                                               std::move(bindings));
  return kOk;
}

}  // namespace tsdb
