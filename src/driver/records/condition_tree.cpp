/*
 * Builds two-way condition trees and walks them leaf by leaf. Children are added through Attach,
 * which keeps the child link, the parent link and the node's state in step. The walking functions
 * go through FindNode and keep their place only in the visited marks of the nodes, so walks over
 * one tree share that place, and a new walk has to begin with ResetVisited.
 */
#include "driver/records/condition_tree.h"

#include <bit>
#include <vector>

namespace tsdb {
namespace {

// Each comparison is one bit.
constexpr std::uint32_t kComparisonBits = 4 | 8 | 16 | 32 | 64 | 128;

template <class Node>
constexpr DbResultCode kBadState =
    std::is_same_v<Node, DbConditionNode> ? kDbBadConditionState : kDbBadValueConditionState;

template <class Node>
auto& ChildOn(Node& node, Side side) {
  return side == Side::kLeft ? node.left : node.right;
}

// Refuses before anything is changed, and a refused child is freed with the parameter. The parent
// link is set before the move, which leaves `child` null. A null child still turns the node into
// an operator node.
template <class Node>
DbResultCode Attach(Node& node, Side side, RecordPtr<Node> child, bool mayReplace) {
  if (node.state == kDbNodeLeaf || (ChildOn(node, side) && !mayReplace)) return kBadState<Node>;
  if (child) child->parent = &node;
  SetRecord(ChildOn(node, side), std::move(child));
  node.state = kDbNodeOperator;
  return kDbOk;
}

template <class Node, class Content>
DbResultCode AttachLeaf(Node& node, Side side, Content content) {
  RecordPtr<Node> leaf = NewRecord<Node>();
  // SetLeaf takes content only on a node that is already in the leaf state.
  leaf->state = kDbNodeLeaf;
  SetLeaf(*leaf, std::move(content));
  return Attach(node, side, std::move(leaf), false);
}

// The first node, parents before children and left before right, at which `stop` answers true.
template <class Node, class Stop>
Node* FindNode(Node& root, Stop stop) {
  for (std::vector<Node*> pending = {&root}; !pending.empty();) {
    Node* node = pending.back();
    pending.pop_back();
    if (stop(*node)) return node;
    // The last node pushed is taken first, so the right child goes in before the left.
    if (node->right) pending.push_back(node->right);
    if (node->left) pending.push_back(node->left);
  }
  return nullptr;
}

}  // namespace

DbResultCode GetLeaf(const DbConditionNode& node, void*& payload) {
  if (node.state != kDbNodeLeaf) return kDbBadConditionState;
  payload = node.leafPayload;
  return kDbOk;
}

DbResultCode GetLeaf(const DbValueConditionNode& node, DbPropertyValue*& value) {
  if (node.state != kDbNodeLeaf) return kDbBadValueConditionState;
  value = node.leafValue;
  return kDbOk;
}

DbResultCode SetLeaf(DbConditionNode& node, void* payload) {
  // A null payload leaves the leaf open for a later call.
  if (node.state != kDbNodeLeaf || node.leafPayload) return kDbBadConditionState;
  node.leafPayload = payload;
  return kDbOk;
}

DbResultCode SetLeaf(DbValueConditionNode& node, RecordPtr<DbPropertyValue> value) {
  if (node.state != kDbNodeLeaf || node.leafValue) return kDbBadValueConditionState;
  node.leafValue = value.release();
  return kDbOk;
}

DbResultCode SetChild(DbConditionNode& node, Side side, RecordPtr<DbConditionNode> child) {
  return Attach(node, side, std::move(child), true);
}

DbResultCode SetChild(DbValueConditionNode& node, Side side,
                      RecordPtr<DbValueConditionNode> child) {
  return Attach(node, side, std::move(child), false);
}

DbResultCode SetLeafChild(DbConditionNode& node, Side side, void* payload) {
  return AttachLeaf(node, side, payload);
}

DbResultCode SetLeafChild(DbValueConditionNode& node, Side side, RecordPtr<DbPropertyValue> value) {
  return AttachLeaf(node, side, std::move(value));
}

DbResultCode GetChildKind(const DbConditionNode& node, Side side, ConditionChildKind& kind) {
  using enum ConditionChildKind;
  // Set first, so that a refused call also leaves a defined answer.
  kind = kNotApplicable;
  if (node.state != kDbNodeOperator) return kDbBadConditionState;
  const DbConditionNode* child = ChildOn(node, side);
  kind = !child ? kNone : child->state == kDbNodeLeaf ? kLeaf : kOperator;
  return kDbOk;
}

DbResultCode GetChildKind(const DbValueConditionNode& node, Side side, ValueChildKind& kind) {
  using enum ValueChildKind;
  kind = kEmpty;
  if (node.state != kDbNodeOperator) return kDbBadValueConditionState;
  const DbValueConditionNode* child = ChildOn(node, side);
  if (!child || child->state != kDbNodeLeaf) {
    kind = !child ? kNone : child->state == kDbNodeOperator ? kOperator : kEmpty;
    return kDbOk;
  }

  // A leaf without a value counts as empty and is answered with kDbUnexpectedLeafValue, `kind`
  // staying kEmpty.
  const DbValueKind value = child->leafValue ? child->leafValue->kind : kDbValueEmpty;
  if (value != kDbValueField && value != kDbValueScalar) return kDbUnexpectedLeafValue;
  kind = value == kDbValueField ? kField : kScalar;
  return kDbOk;
}

template <class Node>
void ResetVisited(Node& root) {
  // The lambda's false answer keeps FindNode going through the whole tree.
  FindNode(root, [](Node& node) {
    node.visited = 0;
    return false;
  });
}

template <class Node>
void ResetSidesVisited(Node& root) {
  FindNode(root, [](Node& node) {
    node.leftVisited = node.rightVisited = 0;
    return false;
  });
}

// Starts at the root on each call and relies on the marks: with leaves A and B, three calls give
// A, B and kDbNoMoreRecords. A childless operator node is not marked, so later calls fail there
// again.
template <class Node>
DbResultCode NextLeaf(Node& root, Node*& leaf) {
  leaf = nullptr;
  Node* found = FindNode(root, [](const Node& node) {
    if (node.state == kDbNodeLeaf) return !node.visited;
    return node.state == kDbNodeOperator && !node.left && !node.right;
  });
  if (!found) return kDbNoMoreRecords;
  if (found->state != kDbNodeLeaf) return kDbFailed;
  found->visited = 1;
  leaf = found;
  return kDbOk;
}

DbResultCode NextComparison(DbValueConditionNode& root, DbValueConditionNode*& leaf) {
  DbResultCode result;
  do {
    // Leaves passed over are marked too. An op of 16 is accepted, while 12 has two bits and 2 lies
    // outside the mask.
    result = NextLeaf(root, leaf);
  } while (result == kDbOk && !(std::has_single_bit(leaf->op) && (leaf->op & kComparisonBits)));
  return result;
}

DbResultCode NextField(DbValueConditionNode& root, DbFieldInfo*& field) {
  DbValueConditionNode* leaf = nullptr;
  const DbResultCode result = NextLeaf(root, leaf);
  const DbPropertyValue* value = leaf ? leaf->leafValue : nullptr;
  // A null field does not mean the end; only the result tells that.
  field = value && value->kind == kDbValueField ? static_cast<DbFieldInfo*>(value->data) : nullptr;
  return result;
}

// The header only declares these templates, so other files link against the instances made here
// for both node types.
template void ResetVisited(DbConditionNode&);
template void ResetVisited(DbValueConditionNode&);
template void ResetSidesVisited(DbConditionNode&);
template void ResetSidesVisited(DbValueConditionNode&);
template DbResultCode NextLeaf(DbConditionNode&, DbConditionNode*&);
template DbResultCode NextLeaf(DbValueConditionNode&, DbValueConditionNode*&);

}  // namespace tsdb
