/*
 * Changes a catalogue table together with the object that presents it. The alias is the tie
 * between them, since FindFileObject searches by it, so both must bear the same one when a change
 * is done.
 */
#include "query/adapters/table_objects.h"

#include <algorithm>

#include "foundation/messages/message_box.h"
#include "foundation/messages/query_messages.h"

namespace tsdb {
namespace {

bool IsAliasOfAnother(std::u16string_view alias, const QETableRecord& table,
                      const QETableList& tables) {
  return std::any_of(tables.begin(), tables.end(), [&](const auto& other) {
    // The table itself is left out by address, so it may keep its alias or take a variant of it.
    return other.get() != &table && QENameMatches(other->alias, alias, NameMatch::kLoose);
  });
}

}  // namespace

FileInDictionary* FindFileObject(const DictionaryObjects& objects, const QETableRecord& table) {
  return dynamic_cast<FileInDictionary*>(FindTableObject(objects, table));
}

Status TestTableObject(const DictionaryObjects& objects, const QETableRecord& table, bool& isOpen) {
  const FileInDictionary* object = FindFileObject(objects, table);
  if (!object) return CKError::kFailure;
  // The flag is cleared but not set here, so a caller can start with true and pass it through
  // several tables.
  if (object->GetOpenCount() == 0) isOpen = false;
  return kOk;
}

void QEResetTable(QETableRecord& table, const DictionaryObjects& objects) {
  // The object's fields go first, while the records that they refer to still exist.
  if (FileInDictionary* object = FindFileObject(objects, table)) object->DeleteAllFields();
  table.fileName = KStringW();
  table.fields.clear();
  table.indexes.clear();
}

void QESetTableAlias(const KStringW& alias, QETableRecord& table, FileInDictionary& object) {
  object.SetName(alias);
  table.alias = alias;
  for (const auto& field : table.fields) {
    // The array may hold empty places, and a field may lack storage.
    if (!field) continue;
    field->tableName = alias;
    if (field->storage) field->storage->tableAlias = alias;
  }
}

Status QERenameTableAlias(QETableRecord& table, const DictionaryObjects& objects,
                          const QETableList& tables, AliasAdviser& adviser) {
  FileInDictionary* object = FindFileObject(objects, table);
  if (!object) return CKError::kFailure;

  // A refused alias leads to another question, so the adviser must in the end offer a free one or
  // give up.
  while (const std::optional<KStringW> alias = adviser.ProposeAlias(QETextOf(table.fileName))) {
    if (!IsAliasOfAnother(*alias, table, tables)) {
      adviser.OnRename(QETextOf(table.alias), *alias);
      QESetTableAlias(*alias, table, *object);
      return kOk;
    }
    CKErrorBox(QueryError::kAliasInUse, {*alias, QETextOf(table.folder), QETextOf(table.fileName)});
  }
  return CKError::kFailure;
}

}  // namespace tsdb
