// Moving several tables at once. Texts are taken by value, since they are often a table's own.
#pragma once

#include <cstdint>
#include <span>

#include "query/catalogue/table_record.h"

namespace tsdb {

enum class Propagation {
  kThisTable,
  kTablesAtSamePlace,  // every table of the list that is where this one was
};

// Folders are compared ignoring case.
void QESetTableFileAndFolder(QETableRecord& table, QETableList& tables, KStringW fileName,
                             KStringW folder, Propagation propagation);

// Only a table that has such a path gets the new one. Paths are compared heeding case.
void QESetAltPath(QETableList& tables, QETableRecord& table, KStringW path,
                  Propagation propagation);
void QESetNewPath(QETableList& tables, QETableRecord& table, KStringW path,
                  Propagation propagation);

// These two ignore case, the other two heed it.
void QEReplaceAltPaths(QETableList& tables, KStringW oldPath, KStringW newPath);
void QEReplaceNewPaths(QETableList& tables, KStringW oldPath, KStringW newPath);
void QEReplaceAltPathExact(QETableList& tables, KStringW oldPath, KStringW newPath,
                           std::uint32_t value);
void QESetLocationTextsForPath(std::span<QETableRecord* const> tables, KStringW newPath,
                               KStringW text1, KStringW text2);

// One entry of each for every table, up to the first that is missing. An empty file name leaves its
// table where it is.
void QEApplyTableLocations(QETableList& tables, std::span<const QEStringHandle> fileNames,
                           std::span<const QEStringHandle> folders);

// Also takes each table's location text and kind from the look-ups by number. With too few numbers
// it answers kDatabaseError and changes nothing.
Status QESetTableNumbers(QETableList& tables, std::span<const std::int16_t> numbers);

}  // namespace tsdb
