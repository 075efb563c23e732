// Does at compile time whatever would come out the same in every run.
#pragma once

#include "formula/core/formula_interface.h"
#include "formula/core/parse_tree.h"

namespace tsdb {

// What may count as constant, besides literals and what is computed from them alone.
struct FLFoldingRules {
  bool restrictKind5Fields = true;  // they are not constant, whatever the host says
  bool foldClockAndCustomFunctions = true;
};

class FLSimplifier {
 public:
  explicit FLSimplifier(FLFormulaInterface& host) : host_(host) {}

  // Replaces each constant subtree by its value, then drops the operands, branches and loops that
  // no run can reach. `tree` is all or part of the definition's, typed, and may be null. A constant
  // that cannot be computed is a formula error, even where no run would reach it.
  Status Simplify(FLFormulaFieldDefinitionBaseInterface& definition, FLFoldingRules rules,
                  FLNodePtr& tree) const;

 private:
  FLFormulaInterface& host_;
};

}  // namespace tsdb
