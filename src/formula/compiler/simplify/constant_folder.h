// Finds the constant subtrees of a formula, and has the evaluator compute them.
#pragma once

#include <vector>

#include "formula/compiler/simplify/simplifier.h"

namespace tsdb {

// A failure is recorded as a formula error at the subtree that could not be computed.
class FLConstantFolder {
 public:
  FLConstantFolder(FLFormulaInterface& host, FLFormulaFieldDefinitionBaseInterface& definition,
                   FLFoldingRules rules)
      : host_(host), definition_(definition), rules_(rules) {}

  // Replaces each largest constant subtree by its value, from left to right, each computed once as
  // a whole.
  Status FoldConstants(FLNodePtr& tree) const;

 private:
  using Slots = std::vector<FLNodePtr*>;

  // These answer whether the subtree is constant, and append where its largest constant subtrees
  // hang, apart from those that are values already.
  bool Find(FLNodePtr& slot, Slots& found) const;
  bool FindInChain(FLNodePtr& chain, Slots& found) const;

  bool IsConstantField(const FLFieldDefinitionInterface& field) const;
  // A custom function that may loop is left to the run, as a loop is.
  bool IsFoldableFunction(const FLCallee& callee) const;

  Status Fold(FLNodePtr& constant) const;
  Status EvaluateAndReplace(FLNodePtr& constant) const;

  FLFormulaInterface& host_;
  FLFormulaFieldDefinitionBaseInterface& definition_;
  FLFoldingRules rules_;
  bool fieldsMayBeConstant_ = true;
};

}  // namespace tsdb
