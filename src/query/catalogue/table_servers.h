// The SQL logons of the catalogue's tables, and which tables share a server.
#pragma once

#include <cstddef>
#include <vector>

#include "query/catalogue/table_record.h"

namespace tsdb {

// True for two file tables, and for two SQL tables of one driver whose logons name one server.
bool QESameServerLogon(const QETableRecord& a, const QETableRecord& b);
// The same for SQL tables only. Despite the name, their databases may differ.
bool QESameServerDatabase(const QETableRecord& a, const QETableRecord& b);

// The positions of the tables that one logon serves together with `table`: same driver, server
// type, server and database, and the same server block if it has one. Fails for a file table.
Status QEFindTablesOnSameServer(const QETableList& tables, const QETableRecord& table,
                                std::vector<std::size_t>& positions);

// Updates the logon, after giving the table an empty one if it has none.
void QESetTableSQLLogon(QETableRecord& table, const LogonTexts& texts);

}  // namespace tsdb
