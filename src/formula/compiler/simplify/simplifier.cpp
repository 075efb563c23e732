/*
 * Folds constants first, because the structural pass decides by the literals that folding leaves;
 * both use one folder, so a select is folded under the same rules.
 */
#include "formula/compiler/simplify/simplifier.h"

#include "formula/compiler/simplify/constant_folder.h"
#include "formula/compiler/simplify/structure.h"

namespace tsdb {

Status FLSimplifier::Simplify(FLFormulaFieldDefinitionBaseInterface& definition,
                              FLFoldingRules rules, FLNodePtr& tree) const {
  if (!tree) return kOk;
  const FLConstantFolder folder(host_, definition, rules);
  const Status status = folder.FoldConstants(tree);
  return status == kOk ? FLSimplifyStructure(folder, tree) : status;
}

}  // namespace tsdb
