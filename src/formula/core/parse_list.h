// Comma lists and statement sequences. Each link of either holds one item and the rest of the
// chain; the last item has no link, so a list of one item is that item, and null is the empty list.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "formula/core/parse_tree.h"

namespace tsdb {

// Refers to nodes; owns none.
using FLParseTreeNodeList = std::vector<const FLParseTreeNode*>;

std::size_t FLListCount(const FLParseTreeNode* list);
// The list from that item on, and the item alone. Null past the end.
const FLParseTreeNode* FLListNode(const FLParseTreeNode* list, std::size_t index);
const FLParseTreeNode* FLListItem(const FLParseTreeNode* list, std::size_t index);

FLParseTreeNodeList FLListItems(const FLParseTreeNode* list);
// Where the items hang, for replacing them.
std::vector<FLNodePtr*> FLListSlots(FLNodePtr& list);
// Fills `items`, with null for those that the list lacks. False when the list has more.
bool FLUnpackList(const FLParseTreeNode* list, std::span<const FLParseTreeNode*> items);

// Where the last statement of a sequence hangs; `slot` itself for any other node.
FLNodePtr& FLLastStatement(FLNodePtr& slot);

// Builds a chain of kList or kSequence links from the left.
class FLChainBuilder {
 public:
  explicit FLChainBuilder(FLTokenKind link) : link_(link) {}
  FLChainBuilder(const FLChainBuilder&) = delete;
  FLChainBuilder& operator=(const FLChainBuilder&) = delete;

  // Null is left out.
  void Append(FLNodePtr item);
  // Each link spans its item and all later ones.
  FLNodePtr Finish();

 private:
  FLTokenKind link_;
  FLNodePtr head_;
  FLNodePtr* last_ = &head_;
};

}  // namespace tsdb
