// Noticing that tables have moved. A snapshot has one entry for each table, in the list's order.
// Paths are compared ignoring case, and a table that the snapshot lacks has not moved unless said.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "query/catalogue/table_record.h"

namespace tsdb {

// The null handle stands for a table without such a path.
using PathSnapshot = std::vector<QEStringHandle>;

PathSnapshot QESnapshotAltPaths(const QETableList& tables);
// Only the file names count.
bool QEAltPathsChanged(const QETableList& tables, const PathSnapshot& snapshot);

PathSnapshot QESnapshotNewPaths(const QETableList& tables);
bool QENewPathsChanged(const QETableList& tables, const PathSnapshot& snapshot);

struct TablePathSnapshot {
  PathSnapshot fileNames;
  PathSnapshot folders;
};
TablePathSnapshot QESnapshotTablePaths(const QETableList& tables);
// Marks each table whose file name has changed, and each file table that the snapshot lacks.
bool QETablePathsChanged(QETableList& tables, const TablePathSnapshot& snapshot);

std::vector<std::int16_t> QESnapshotTableNumbers(const QETableList& tables);
// The position of the first table with another number.
std::optional<std::size_t> QETableNumbersChanged(const QETableList& tables,
                                                 const std::vector<std::int16_t>& snapshot);

}  // namespace tsdb
