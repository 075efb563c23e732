#include "formula/core/parse_list.h"

#include <utility>

namespace tsdb {
namespace {

bool IsLink(const FLParseTreeNode* list) { return list && list->kind == FLTokenKind::kList; }
const FLParseTreeNode* Head(const FLParseTreeNode* list) {
  return IsLink(list) ? list->first.get() : list;
}
const FLParseTreeNode* Rest(const FLParseTreeNode* list) {
  return IsLink(list) ? list->second.get() : nullptr;
}

}  // namespace

std::size_t FLListCount(const FLParseTreeNode* list) {
  std::size_t count = 0;
  for (; list; list = Rest(list)) ++count;
  return count;
}

const FLParseTreeNode* FLListNode(const FLParseTreeNode* list, std::size_t index) {
  for (; list && index > 0; --index) list = Rest(list);
  return list;
}

const FLParseTreeNode* FLListItem(const FLParseTreeNode* list, std::size_t index) {
  return Head(FLListNode(list, index));
}

FLParseTreeNodeList FLListItems(const FLParseTreeNode* list) {
  FLParseTreeNodeList items(FLListCount(list));
  FLUnpackList(list, items);
  return items;
}

std::vector<FLNodePtr*> FLListSlots(FLNodePtr& list) {
  std::vector<FLNodePtr*> slots;
  slots.reserve(FLListCount(list.get()));
  FLNodePtr* rest = &list;
  for (; IsLink(rest->get()); rest = &(*rest)->second) slots.push_back(&(*rest)->first);
  if (*rest) slots.push_back(rest);
  return slots;
}

bool FLUnpackList(const FLParseTreeNode* list, std::span<const FLParseTreeNode*> items) {
  for (const FLParseTreeNode*& item : items) {
    item = Head(list);
    list = Rest(list);
  }
  return list == nullptr;
}

FLNodePtr& FLLastStatement(FLNodePtr& slot) {
  FLNodePtr* last = &slot;
  while (*last && (*last)->kind == FLTokenKind::kSequence) last = &(*last)->second;
  return *last;
}

void FLChainBuilder::Append(FLNodePtr item) {
  if (!item) return;
  if (*last_) {
    FLWrapNode(*last_, link_, FLValueType::kInvalid);
    last_ = &(*last_)->second;
  }
  *last_ = std::move(item);
}

FLNodePtr FLChainBuilder::Finish() {
  for (FLNodePtr* link = &head_; link != last_; link = &(*link)->second) {
    (*link)->span.end = (*last_)->span.end;
  }
  last_ = &head_;
  return std::move(head_);
}

}  // namespace tsdb
