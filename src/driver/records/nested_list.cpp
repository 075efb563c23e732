#include "driver/records/nested_list.h"

#include <utility>

namespace tsdb {
namespace {

// Moves the list's content into its only child.
void PushDown(DbNestedList& list, DbNestedListKind kind) {
  const RecordPtr<DbNestedList> parent = NewRecord<DbNestedList>();
  parent->kind = kind;
  DbNestedList& child =
      AppendEntry(parent->childCount, parent->children, NewRecord<DbNestedList>());
  std::swap(child, list);
  std::swap(list, *parent);
}

}  // namespace

DbResultCode AppendChild(DbNestedList& list, RecordPtr<DbNestedList> child) {
  if (!child) return kDbFailed;
  AppendEntry(list.childCount, list.children, std::move(child));
  return kDbOk;
}

DbResultCode AppendChildCopy(DbNestedList& list, const DbNestedList* child) {
  return child ? AppendChild(list, CopyRecord(child)) : kDbFailed;
}

DbResultCode Combine(DbNestedList& list, DbNestedListKind kind, const DbNestedList* other) {
  if (!other) return kDbFailed;
  RecordPtr<DbNestedList> copy = CopyRecord(other);
  if (list.kind != kind) PushDown(list, kind);
  if (copy->kind != kind) return AppendChild(list, std::move(copy));

  for (std::uint32_t i = 0; i < copy->childCount; ++i) {
    RecordPtr<DbNestedList> child(std::exchange(copy->children[i], nullptr));
    const DbResultCode result = AppendChild(list, std::move(child));
    if (result != kDbOk) return result;
  }
  return kDbOk;
}

}  // namespace tsdb
