/*
 * Moves the table pointers of a copied command from the source's table records to the copy's own.
 * PointAtOwnTables walks the copy's fields, condition trees, selections, items and parameter
 * values, and the recursive helpers bring the fields they find to Field, which swaps the pointer
 * by its place in the two table arrays. The copy's tables must be in place before the call, and
 * the source's table array must still be readable.
 */
#include "driver/records/command_tables.h"

#include <cstddef>
#include <span>

#include "driver/records/record.h"
#include "tsdb/properties.h"

namespace tsdb {
namespace {

class TableRepointer {
 public:
  TableRepointer(const DbCommandInfo& source, const DbCommandInfo& copy)
      : from_(Entries(source.tableCount, source.tables)),
        to_(Entries(copy.tableCount, copy.tables)) {}

  void Field(DbFieldInfo* field) const {
    if (!field) return;
    // Both bounds are checked because the arrays come from two records. With source tables A, B
    // and copy tables C, D, a field at B is found at i = 1 and moved to D.
    for (std::size_t i = 0; i < from_.size() && i < to_.size(); ++i) {
      if (field->table == from_[i]) {
        field->table = to_[i];
        return;
      }
    }
  }

  // A value reaches a field directly, through either end of a range or through a list item, and
  // these may nest, hence the recursion.
  void Value(DbPropertyValue* value) const {
    if (!value || !value->data) return;
    switch (value->kind) {
      case kDbValueField: Field(static_cast<DbFieldInfo*>(value->data)); break;
      case kDbValueRange: {
        const auto* range = static_cast<DbValueRange*>(value->data);
        Value(range->lower);
        Value(range->upper);
        break;
      }
      case kDbValueList: {
        const auto* list = static_cast<DbValueList*>(value->data);
        for (DbPropertyValue* item : Entries(list->count, list->values)) Value(item);
        break;
      }
      default: break;
    }
  }

  void List(const DbNestedList* list) const {
    if (!list) return;
    for (const DbNestedList* child : Entries(list->childCount, list->children)) List(child);
    if (const DbConditionLeaf* leaf = list->leaf) {
      Field(leaf->field);
      Value(leaf->value);
    }
  }

  void Node(const DbValueConditionNode* node) const {
    if (!node) return;
    Node(node->left);
    Node(node->right);
    Value(node->leafValue);
  }

  void Node(const DbConditionNode* node) const {
    if (!node) return;
    Node(node->left);
    Node(node->right);
    // The value tree hanging from a condition node is walked as well; leafPayload is untyped and
    // is left alone.
    Node(node->valueCondition);
  }

 private:
  std::span<DbTableInfo* const> from_;
  std::span<DbTableInfo* const> to_;
};

}  // namespace

void PointAtOwnTables(const DbCommandInfo& source, DbCommandInfo& copy) noexcept {
  const TableRepointer repoint(source, copy);
  for (DbFieldInfo* field : Entries(copy.fieldCount, copy.fields)) repoint.Field(field);
  repoint.Node(copy.conditionTree);
  repoint.List(copy.selection);
  repoint.List(copy.secondCondition);
  for (const DbCommandFlagItem* item : Entries(copy.flaggedFieldCount, copy.flaggedFields)) {
    if (item) repoint.Field(item->field);
  }
  for (const DbCommandFieldItem* item : Entries(copy.listedFieldCount, copy.listedFields)) {
    if (item) repoint.Field(item->field);
  }
  for (DbPropertyValue* value : Entries(copy.parameterCount, copy.parameterValues)) {
    repoint.Value(value);
  }
}

}  // namespace tsdb
