#include "query/catalogue/table_relocation.h"

#include <algorithm>
#include <utility>

#include "dictionary/physical/legacy_lookups.h"
#include "foundation/messages/query_messages.h"
#include "foundation/text/compare.h"
#include "query/catalogue/table_paths.h"

namespace tsdb {
namespace {

void ReplacePaths(QETableList& tables, FlaggedPath which, const KStringW& oldPath,
                  const KStringW& newPath, QECase letterCase) {
  for (const auto& table : tables) {
    QEStringHandle& path = (*table).*which.path;
    if ((*table).*which.isSet && QECompareTextWithString(oldPath, path, letterCase)) path = newPath;
  }
}

void SetPath(QETableList& tables, QETableRecord& table, FlaggedPath which, const KStringW& path,
             Propagation propagation) {
  if (!(table.*which.isSet)) return;
  const QEStringHandle former = std::exchange(table.*which.path, path);
  if (former && propagation == Propagation::kTablesAtSamePlace) {
    ReplacePaths(tables, which, *former, path, QECase::kMatch);
  }
}

}  // namespace

void QESetTableFileAndFolder(QETableRecord& table, QETableList& tables, KStringW fileName,
                             KStringW folder, Propagation propagation) {
  table.fileName = std::move(fileName);
  const QEStringHandle former = std::exchange(table.folder, folder);
  if (propagation == Propagation::kThisTable) return;
  for (const auto& other : tables) {
    if (CKEqualNoCase(QETextOf(other->folder), QETextOf(former))) other->folder = folder;
  }
}

void QESetAltPath(QETableList& tables, QETableRecord& table, KStringW path,
                  Propagation propagation) {
  SetPath(tables, table, kAltPath, path, propagation);
}

void QESetNewPath(QETableList& tables, QETableRecord& table, KStringW path,
                  Propagation propagation) {
  SetPath(tables, table, kNewPath, path, propagation);
}

void QEReplaceAltPaths(QETableList& tables, KStringW oldPath, KStringW newPath) {
  ReplacePaths(tables, kAltPath, oldPath, newPath, QECase::kIgnore);
}

void QEReplaceNewPaths(QETableList& tables, KStringW oldPath, KStringW newPath) {
  if (oldPath != newPath) ReplacePaths(tables, kNewPath, oldPath, newPath, QECase::kIgnore);
}

void QEReplaceAltPathExact(QETableList& tables, KStringW oldPath, KStringW newPath,
                           std::uint32_t value) {
  for (const auto& table : tables) {
    if (QEAltPathEquals(*table, oldPath)) QESetTableAltPath(*table, {true, newPath, value});
  }
}

void QESetLocationTextsForPath(std::span<QETableRecord* const> tables, KStringW newPath,
                               KStringW text1, KStringW text2) {
  for (QETableRecord* table : tables) {
    if (table->hasNewPath && QENameMatches(table->newPath, newPath, NameMatch::kExact)) {
      table->locationText1 = text1;
      table->locationText2 = text2;
    }
  }
}

void QEApplyTableLocations(QETableList& tables, std::span<const QEStringHandle> fileNames,
                           std::span<const QEStringHandle> folders) {
  const std::size_t count = std::min({tables.size(), fileNames.size(), folders.size()});
  for (std::size_t i = 0; i < count && fileNames[i] && folders[i]; ++i) {
    if (QETextOf(fileNames[i]).empty()) continue;
    tables[i]->fileName = fileNames[i];
    tables[i]->folder = folders[i];
  }
}

Status QESetTableNumbers(QETableList& tables, std::span<const std::int16_t> numbers) {
  if (numbers.size() < tables.size()) return QueryError::kDatabaseError;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    tables[i]->tableNumber = numbers[i];
    tables[i]->locationText = QEGetTableLocationText(numbers[i]);
    tables[i]->locationKind = QEGetTableLocationKind(numbers[i]).value_or(0);
  }
  return kOk;
}

}  // namespace tsdb
