#include "query/catalogue/location_snapshots.h"

#include <algorithm>

#include "foundation/text/compare.h"
#include "query/catalogue/table_paths.h"

namespace tsdb {
namespace {

QEStringHandle EntryAt(const PathSnapshot& snapshot, std::size_t position) {
  return position < snapshot.size() ? snapshot[position] : std::nullopt;
}

PathSnapshot SnapshotPaths(const QETableList& tables, FlaggedPath which) {
  PathSnapshot snapshot;
  for (const auto& table : tables) {
    snapshot.push_back((*table).*which.isSet ? (*table).*which.path : std::nullopt);
  }
  return snapshot;
}

enum class Folders { kIgnore, kCompare };

bool PathsChanged(const QETableList& tables, FlaggedPath which, const PathSnapshot& snapshot,
                  Folders folders) {
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const QETableRecord& table = *tables[i];
    const QEStringHandle entry = EntryAt(snapshot, i);
    if (!(table.*which.isSet) || !entry) continue;

    const FolderAndFile now = QESplitPath(QETextOf(table.*which.path));
    const FolderAndFile then = QESplitPath(*entry);
    if (!CKEqualNoCase(now.fileName, then.fileName)) return true;
    if (folders == Folders::kCompare && !CKEqualNoCase(now.folder, then.folder)) return true;
  }
  return false;
}

bool HasMoved(const QETableRecord& table, const QEStringHandle& fileName,
              const QEStringHandle& folder) {
  const KStringW now = QESplitPath(QEGetTablePath(table)).fileName;
  if (table.isSql) return fileName && !CKEqualNoCase(now, *fileName);
  if (!fileName || !folder) return true;
  return !now.empty() && !fileName->empty() && !CKEqualNoCase(now, *fileName);
}

}  // namespace

PathSnapshot QESnapshotAltPaths(const QETableList& tables) {
  return SnapshotPaths(tables, kAltPath);
}

bool QEAltPathsChanged(const QETableList& tables, const PathSnapshot& snapshot) {
  return PathsChanged(tables, kAltPath, snapshot, Folders::kIgnore);
}

PathSnapshot QESnapshotNewPaths(const QETableList& tables) {
  return SnapshotPaths(tables, kNewPath);
}

bool QENewPathsChanged(const QETableList& tables, const PathSnapshot& snapshot) {
  return PathsChanged(tables, kNewPath, snapshot, Folders::kCompare);
}

TablePathSnapshot QESnapshotTablePaths(const QETableList& tables) {
  TablePathSnapshot snapshot;
  for (const auto& table : tables) {
    const FolderAndFile path = QESplitPath(QEGetTablePath(*table));
    snapshot.fileNames.emplace_back(path.fileName);
    snapshot.folders.emplace_back(path.folder);
  }
  return snapshot;
}

bool QETablePathsChanged(QETableList& tables, const TablePathSnapshot& snapshot) {
  bool changed = false;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (HasMoved(*tables[i], EntryAt(snapshot.fileNames, i), EntryAt(snapshot.folders, i))) {
      tables[i]->marked = true;
      changed = true;
    }
  }
  return changed;
}

std::vector<std::int16_t> QESnapshotTableNumbers(const QETableList& tables) {
  std::vector<std::int16_t> numbers;
  numbers.reserve(tables.size());
  for (const auto& table : tables) numbers.push_back(table->tableNumber);
  return numbers;
}

std::optional<std::size_t> QETableNumbersChanged(const QETableList& tables,
                                                 const std::vector<std::int16_t>& snapshot) {
  for (std::size_t i = 0; i < std::min(tables.size(), snapshot.size()); ++i) {
    if (tables[i]->tableNumber != snapshot[i]) return i;
  }
  return std::nullopt;
}

}  // namespace tsdb
