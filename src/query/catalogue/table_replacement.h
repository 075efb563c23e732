// Giving a table of the catalogue a new definition.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "query/catalogue/dictionary_objects.h"
#include "query/catalogue/link_list.h"

namespace tsdb {

// For the name of each old field, its position among the new ones.
using FieldNumberMap = std::map<KStringW, std::uint16_t>;

// Exchanges the contents of the two records, so that `table` keeps its place and its links, and
// `definition` holds what was there. `object` takes the place of the table's dictionary object.
//
// A link to the table follows its indexes to their new positions. One whose index is gone, and one
// whose from-fields were the table's, is removed with a message to the user. Additional indexes
// that still fit are carried over, and a location that named no folder still names none.
//
// Empties `fieldNumbers`. Without a dictionary object for the table it fails and changes nothing.
Status QEReplaceTable(QELinkList& links, DictionaryObjects& objects, QETableRecord& table,
                      std::unique_ptr<TableInDictionary> object, QETableRecord& definition,
                      FieldNumberMap& fieldNumbers);

}  // namespace tsdb
