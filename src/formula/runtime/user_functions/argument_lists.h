// The arguments of a call, as the linked records that a user library reads. A list owns its records
// and everything that they point to.
#pragma once

#include <forward_list>

#include "formula/core/parse_tree.h"
#include "formula/runtime/user_functions/value_layout.h"

namespace tsdb {

class UFLArgumentList {
 public:
  // The parameter accepts the value, and an array has at most UFL_MAX_ELEMENTS.
  void Prepend(const FLStackValue& value, UFLParameterType parameter);

  // Null when there are none.
  UFLArgumentRecord* first() { return records_.empty() ? nullptr : &records_.front(); }

 private:
  std::forward_list<UFLArgumentRecord> records_;
  UFLBlocks blocks_;
};

// What is known of them at compile time: their types, the sizes of strings, and the literals.
class UFLConstantArgumentList {
 public:
  explicit UFLConstantArgumentList(const FLParseTreeNode* arguments);

  UFLConstantArgumentRecord* first() { return records_.empty() ? nullptr : &records_.front(); }

 private:
  void Prepend(const FLParseTreeNode& argument);

  std::forward_list<UFLConstantArgumentRecord> records_;
  UFLBlocks blocks_;
};

}  // namespace tsdb
