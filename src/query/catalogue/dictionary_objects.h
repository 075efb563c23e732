// The objects that present the catalogue's tables to the dictionary. Each bears its table's alias.
#pragma once

#include <memory>
#include <string_view>

#include "dictionary/model/member_list.h"
#include "dictionary/model/table_in_dictionary.h"
#include "query/catalogue/table_record.h"

namespace tsdb {

using DictionaryObjects = MemberList<TableInDictionary>;

// Heeds case. Null when there is none.
TableInDictionary* FindDictionaryObjectByName(const DictionaryObjects& objects,
                                              std::u16string_view name);
TableInDictionary* FindTableObject(const DictionaryObjects& objects, const QETableRecord& table);

// Closes the object, if there is one.
void ReleaseDictionaryObjectByName(const DictionaryObjects& objects, std::u16string_view name);

// Tells the object's dependents and deletes it.
void DeleteDictionaryObject(DictionaryObjects& objects, TableInDictionary& object);

// As QERemoveTable, and deletes the table's object too.
Status QEDeleteTable(QETableList& tables, DictionaryObjects& objects, const QETableRecord& table);

}  // namespace tsdb
