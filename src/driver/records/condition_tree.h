// Building and walking the host's two kinds of two-way tree. `Node` is DbConditionNode or
// DbValueConditionNode; what a node's state forbids is answered with kDbBadConditionState for the
// first and kDbBadValueConditionState for the second.
#pragma once

#include <optional>

#include "driver/records/record.h"
#include "tsdb/result_codes.h"

namespace tsdb {

enum class Side { kLeft, kRight };

enum class ConditionChildKind { kOperator = 0, kLeaf = 1, kNone = 2, kNotApplicable = 3 };
enum class ValueChildKind { kOperator = 0, kField = 1, kScalar = 2, kNone = 3, kEmpty = 4 };

// A leaf's content is read only from a leaf, and set only once.
DbResultCode GetLeaf(const DbConditionNode& node, void*& payload);
DbResultCode GetLeaf(const DbValueConditionNode& node, DbPropertyValue*& value);
DbResultCode SetLeaf(DbConditionNode& node, void* payload);
DbResultCode SetLeaf(DbValueConditionNode& node, RecordPtr<DbPropertyValue> value);

// These make the node an operator node; a leaf takes no child. Only the first replaces a child
// that is there already.
DbResultCode SetChild(DbConditionNode& node, Side side, RecordPtr<DbConditionNode> child);
DbResultCode SetChild(DbValueConditionNode& node, Side side, RecordPtr<DbValueConditionNode> child);
DbResultCode SetLeafChild(DbConditionNode& node, Side side, void* payload);
DbResultCode SetLeafChild(DbValueConditionNode& node, Side side, RecordPtr<DbPropertyValue> value);

// Only of an operator node. A value that is neither field nor scalar is kDbUnexpectedLeafValue.
DbResultCode GetChildKind(const DbConditionNode& node, Side side, ConditionChildKind& kind);
DbResultCode GetChildKind(const DbValueConditionNode& node, Side side, ValueChildKind& kind);

template <class Node>
Node& GetRoot(Node& node) {
  Node* root = &node;
  while (root->parent) root = root->parent;
  return *root;
}

// The branch of `ancestor` in which the node lies; none when it is no ancestor.
template <class Node>
std::optional<Side> FindBranch(const Node& node, const Node& ancestor) {
  for (const Node* child = &node; child->parent; child = child->parent) {
    if (child->parent == &ancestor) return ancestor.left == child ? Side::kLeft : Side::kRight;
  }
  return std::nullopt;
}

template <class Node>
void ResetVisited(Node& root);
template <class Node>
void ResetSidesVisited(Node& root);

// Finds the leftmost leaf not yet visited, and marks it. kDbNoMoreRecords when none is left, and
// kDbFailed at an operator node without children.
template <class Node>
DbResultCode NextLeaf(Node& root, Node*& leaf);

// The same, passing over the leaves whose operator is not one of the six comparisons.
DbResultCode NextComparison(DbValueConditionNode& root, DbValueConditionNode*& leaf);

// The same for every leaf, giving its field, or null where it holds something else.
DbResultCode NextField(DbValueConditionNode& root, DbFieldInfo*& field);

template <class Node>
DbResultCode FirstLeaf(Node& root, Node*& leaf) {
  ResetVisited(root);
  return NextLeaf(root, leaf);
}

inline DbResultCode FirstComparison(DbValueConditionNode& root, DbValueConditionNode*& leaf) {
  ResetVisited(root);
  return NextComparison(root, leaf);
}

inline DbResultCode FirstField(DbValueConditionNode& root, DbFieldInfo*& field) {
  ResetVisited(root);
  return NextField(root, field);
}

}  // namespace tsdb
