/*
 * Finds, closes and deletes the objects that stand for catalogue tables, with the alias as the
 * link between record and object.
 */
#include "query/catalogue/dictionary_objects.h"

#include "foundation/messages/query_messages.h"
#include "query/catalogue/table_list.h"

namespace tsdb {

TableInDictionary* FindDictionaryObjectByName(const DictionaryObjects& objects,
                                              std::u16string_view name) {
  return objects.FindIf(
      [name](const TableInDictionary& object) { return object.GetNameCopy() == name; });
}

TableInDictionary* FindTableObject(const DictionaryObjects& objects, const QETableRecord& table) {
  return table.alias ? FindDictionaryObjectByName(objects, *table.alias) : nullptr;
}

void ReleaseDictionaryObjectByName(const DictionaryObjects& objects, std::u16string_view name) {
  // Takes back one Open, and the object stays in the list.
  if (TableInDictionary* object = FindDictionaryObjectByName(objects, name)) object->Close();
}

void DeleteDictionaryObject(DictionaryObjects& objects, TableInDictionary& object) {
  // The notice goes out while the object still exists; after Remove the reference is dead.
  object.NotifyDependents(UpdateHint::kBeingDeleted);
  objects.Remove(object);
}

Status QEDeleteTable(QETableList& tables, DictionaryObjects& objects, const QETableRecord& table) {
  // The record leaves the list first but lives on in this pointer, as its alias is still needed to
  // find the object. If that fails, the object stays untouched.
  const std::unique_ptr<QETableRecord> unlinked = QEUnlinkTable(tables, table);
  if (!unlinked) return QueryError::kDatabaseError;
  if (TableInDictionary* object = FindTableObject(objects, *unlinked)) {
    DeleteDictionaryObject(objects, *object);
  }
  return kOk;
}

}  // namespace tsdb
