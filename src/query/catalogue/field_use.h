// Which fields and tables of the catalogue a report needs.
#pragma once

#include <cstddef>
#include <string_view>

#include "query/catalogue/link_list.h"
#include "query/catalogue/table_record.h"

namespace tsdb {

bool FieldChainHoldsField(const QEFieldChain& chain, const QEFieldRecord* field);
// Whether the chain holds any field of the table with that alias. Case is ignored.
bool FieldChainHoldsTableField(const QEFieldChain& chain, std::u16string_view alias);

// Whether the table's field is a from-field of a link, or a key of the first index by which a link
// reads the table. Fails at a link to the table that has no index.
Status QELinksUseField(const QELinkList& links, const QETableRecord& table, std::size_t position,
                       bool& used);

// The table's fields that the report or a link uses.
Status QECountFieldsInUse(const QETableRecord& table, const QEFieldChain& reportFields,
                          const QELinkList& links, std::size_t& count);

// A table is in use when it has a file name and a field in use. The first marks those tables and
// unmarks the others; the second finds the first of the others, or null.
Status QEMarkTablesInUse(QETableList& tables, const QEFieldChain& reportFields,
                         const QELinkList& links);
Status QEFindUnusedTable(const QETableList& tables, const QEFieldChain& reportFields,
                         const QELinkList& links, QETableRecord*& unused);

}  // namespace tsdb
