// The Formula Expert's view of a formula that is one call of a custom function: a form with the
// function and a line for each argument.
#pragma once

#include <memory>
#include <utility>

#include "formula/compiler/expert/bindings.h"

namespace tsdb {

class FLSimplifier;

// Holds a use of its function.
class FLFormulaExpertInfo final : public CKObject {
 public:
  FLFormulaExpertInfo(FLFieldDefinitionInterface& function, FormulaExpertBindingsArray bindings)
      : function_(&function), bindings_(std::move(bindings)) {}

  FLFieldDefinitionInterface& function() const { return *function_; }
  // One for each argument, in their order.
  const FormulaExpertBindingsArray& bindings() const { return bindings_; }

  // The call as a line of a formula.
  KStringW GetFormulaText(FLSyntax syntax) const;

 private:
  FLFieldUse function_;
  FormulaExpertBindingsArray bindings_;
};

// `tree` is the definition's, typed, or null. If it is one call of a custom function, this
// simplifies the arguments; `info` is null unless each of them then is a field or a constant.
Status BuildFormulaExpertInfo(FLFormulaFieldDefinitionBaseInterface& definition,
                              FLParseTreeNode* tree, const FLSimplifier& simplifier,
                              std::unique_ptr<FLFormulaExpertInfo>& info);

}  // namespace tsdb
