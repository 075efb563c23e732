// Finding and removing the tables of a catalogue.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "query/catalogue/table_record.h"

namespace tsdb {

inline std::size_t QECountTables(const QETableList& tables) { return tables.size(); }

// These answer the first such table, or null.
QETableRecord* QEGetTableAt(const QETableList& tables, std::size_t position);
// An exact match wins over one that ignores case and the blanks at both ends.
QETableRecord* QEFindTableByAlias(const QETableList& tables, std::u16string_view alias);
// Ignores case and the blanks at both ends.
QETableRecord* QEFindTableByFileName(const QETableList& tables, std::u16string_view fileName);
QETableRecord* QEFindTableWithAltPath(const QETableList& tables);

// The position of the first table with the same alias, unit by unit.
std::optional<std::size_t> QEFindTablePosition(const QETableList& tables,
                                               const QETableRecord& table);

bool QEAnySQLTable(const QETableList& tables);

// The links of a table must go before it does: see QERemoveTableLinks.
// Hands the record to the caller; null when it is not in the list.
std::unique_ptr<QETableRecord> QEUnlinkTable(QETableList& tables, const QETableRecord& table);
// kDatabaseError when it is not in the list.
Status QERemoveTable(QETableList& tables, const QETableRecord& table);

void QEMarkAllTables(QETableList& tables, bool mark);

}  // namespace tsdb
