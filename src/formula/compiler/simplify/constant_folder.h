// Finds the constant subtrees of a formula, and has the evaluator compute them.
#pragma once

#include <vector>

#include "formula/compiler/simplify/simplifier.h"

namespace tsdb {

class FLStackValue;

// A failure is recorded as a formula error at the subtree that could not be computed.
class FLConstantFolder {
 public:
  FLConstantFolder(FLFormulaInterface& host, FLFormulaFieldDefinitionBaseInterface& definition,
                   FLFoldingRules rules)
      : host_(host), definition_(definition), rules_(rules) {}

  // Replaces each largest constant subtree by its value, from left to right.
  Status FoldConstants(FLNodePtr& tree) const;

 private:
  using Slots = std::vector<FLNodePtr*>;

  // These answer whether the subtree is constant, and append where its largest constant subtrees
  // hang, apart from those that are values already.
  bool Find(FLNodePtr& slot, Slots& found) const;
  bool FindInChain(FLNodePtr& chain, Slots& found) const;

  bool IsConstantField(const FLFieldDefinitionInterface& field) const;
  bool IsFoldableFunction(FLFunctionId id) const;

  // Computes a custom function's call whose arguments are constant, and answers whether the call
  // is constant. A call that loops is not: its loop tests count toward the limit of the whole run,
  // which only the run knows, so it stays in the code and its value or its error is the run's.
  bool TryCall(FLNodePtr& call, Slots& found, std::size_t foundBefore) const;

  Status Fold(FLNodePtr& constant) const;
  Status EvaluateAndReplace(FLNodePtr& constant) const;
  // `loops` tells whether the subtree made a loop test, whether or not it failed.
  Status Compute(const FLParseTreeNode& constant, std::vector<FLStackValue>& values,
                 bool& loops) const;

  FLFormulaInterface& host_;
  FLFormulaFieldDefinitionBaseInterface& definition_;
  FLFoldingRules rules_;
  bool fieldsMayBeConstant_ = true;
};

}  // namespace tsdb
