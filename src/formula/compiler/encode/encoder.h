// From a typed tree to byte code.
#pragma once

#include <memory>

#include "formula/core/byte_code.h"
#include "formula/core/formula_interface.h"
#include "formula/core/parse_tree.h"

namespace tsdb {

class FLEncoder {
 public:
  explicit FLEncoder(FLFormulaInterface& host) : host_(host) {}

  // `tree` is all or part of the definition's, and its variables exist in the host. The code leaves
  // the tree's value on the stack, or for a list the value of each item. Without a tree, and after
  // a failure, which is recorded as a formula error, `code` stays as it was.
  Status Encode(FLFormulaFieldDefinitionBaseInterface& definition, const FLParseTreeNode* tree,
                std::unique_ptr<FLByteCode>& code) const;

 private:
  FLFormulaInterface& host_;
};

}  // namespace tsdb
