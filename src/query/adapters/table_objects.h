// Changes to a catalogue table that its dictionary object must follow.
#pragma once

#include <optional>
#include <string_view>

#include "query/adapters/file_in_dictionary.h"
#include "query/catalogue/dictionary_objects.h"

namespace tsdb {

// Null when the table has no object of that class.
FileInDictionary* FindFileObject(const DictionaryObjects& objects, const QETableRecord& table);

// Clears `isOpen` unless somebody holds the table's object open. Fails without that object.
Status TestTableObject(const DictionaryObjects& objects, const QETableRecord& table, bool& isOpen);

// Leaves the table without file name, fields and indexes, but with the copies of its additional
// indexes. No link or report may be using its fields.
void QEResetTable(QETableRecord& table, const DictionaryObjects& objects);

// Also the table's fields and its object learn the alias.
void QESetTableAlias(const KStringW& alias, QETableRecord& table, FileInDictionary& object);

class AliasAdviser {
 public:
  virtual ~AliasAdviser() = default;

  // None gives up.
  virtual std::optional<KStringW> ProposeAlias(std::u16string_view fileName) = 0;
  // Comes just before the table takes the alias.
  virtual void OnRename(std::u16string_view oldAlias, std::u16string_view newAlias) = 0;
};

// Asks for proposals until no other table has the alias, and tells the user of each that is taken.
// Fails when the adviser gives up, and for a table without an object.
Status QERenameTableAlias(QETableRecord& table, const DictionaryObjects& objects,
                          const QETableList& tables, AliasAdviser& adviser);

}  // namespace tsdb
