#include "query/catalogue/table_paths.h"

#include <algorithm>

#include "foundation/text/compare.h"
#include "foundation/text/path.h"
#include "query/catalogue/table_servers.h"

namespace tsdb {
namespace {

bool IsAllFileName(std::u16string_view path) {
  if (path.size() < 2 || path.front() == u'<') return true;
  if (path[1] == u':' || CKIsPathSeparator(path.front())) return false;

  const std::size_t point = path.rfind(u'.');
  const std::size_t separator = path.find_last_of(u"\\/");
  return point == path.npos || separator == path.npos || separator > point;
}

KStringW Resolve(bool isSet, const QEStringHandle& handle, std::u16string_view defaultFolder) {
  if (!isSet) return {};
  const KStringW path = QECopyString(handle);
  const FolderAndFile parts = QESplitPath(path);
  return parts.folder.empty() ? defaultFolder + parts.fileName : path;
}

template <typename Predicate>
std::size_t CountTables(const QETableList& tables, Predicate counts) {
  return static_cast<std::size_t>(
      std::count_if(tables.begin(), tables.end(), [&](const auto& each) { return counts(*each); }));
}

}  // namespace

FolderAndFile QESplitPath(std::u16string_view path) {
  if (IsAllFileName(path)) return {{}, path};
  const PathParts parts = CKSplitPath(path);
  return {KStringW(parts.drive) + parts.folder, KStringW(parts.name) + parts.extension};
}

KStringW QEGetTablePath(const QETableRecord& table, std::u16string_view defaultFolder) {
  if (table.isSql) return QECopyString(table.fileName);
  std::u16string_view folder = QETextOf(table.folder);
  if (folder.empty() && !table.hasNewPath) folder = defaultFolder;
  return folder + QECopyString(table.fileName);
}

KStringW QEGetResolvedAltPath(const QETableRecord& table, std::u16string_view defaultFolder) {
  return Resolve(table.hasAltPath, table.altPath, defaultFolder);
}

KStringW QEGetResolvedNewPath(const QETableRecord& table, std::u16string_view defaultFolder) {
  return Resolve(table.hasNewPath, table.newPath, defaultFolder);
}

bool QEAltPathEquals(const QETableRecord& table, std::u16string_view path) {
  return table.hasAltPath && QECompareTextWithString(path, table.altPath, QECase::kMatch);
}

bool QENewPathEquals(const QETableRecord& table, std::u16string_view path,
                     std::u16string_view defaultFolder) {
  return CKEqualNoCase(QEGetResolvedNewPath(table, defaultFolder), path);
}

TableAltPath QEGetTableAltPath(const QETableRecord& table) {
  return {table.hasAltPath, QEGetResolvedAltPath(table), table.altPathValue};
}

void QESetTableAltPath(QETableRecord& table, const TableAltPath& altPath) {
  table.hasAltPath = altPath.isSet;
  table.altPathValue = altPath.value;
  if (altPath.isSet) table.altPath = altPath.path;
}

TableNewLocation QEGetTableLocationTexts(const QETableRecord& table) {
  TableNewLocation location;
  location.isSet = table.hasNewPath;
  if (table.hasNewPath) {
    location.path = QECopyString(table.newPath);
    location.pathText = QECopyString(table.newPathText);
  }
  location.text1 = QECopyString(table.locationText1);
  location.text2 = QECopyString(table.locationText2);
  if (table.logon) location.password = QECopyString(table.logon->GetTexts().password);
  location.value1 = table.locationValue1;
  location.value2 = table.locationValue2;
  return location;
}

void QESetTableNewLocation(QETableRecord& table, const TableNewLocation& location) {
  table.hasNewPath = location.isSet;
  if (location.isSet) {
    table.newPath = location.path;
    table.newPathText = location.pathText;
    if (!table.logon) QESetTableSQLLogon(table, {});
  }
  table.locationText1 = location.text1;
  table.locationText2 = location.text2;
  table.locationValue1 = location.value1;
  table.locationValue2 = location.value2;
}

void QECopyTableLocation(const QETableRecord& source, QETableRecord& destination) {
  KStringW path = QEGetTablePath(source);
  QESetTableNewLocation(destination, QEGetTableLocationTexts(source));
  destination.fileName = std::move(path);
  destination.folder = KStringW();
}

std::size_t QECountTablesWithSameNewPath(const QETableList& tables, const QETableRecord& table) {
  if (!table.hasNewPath) return 0;
  return CountTables(tables, [&](const QETableRecord& other) {
    return other.hasNewPath && QESameText(other.newPath, table.newPath, QECase::kIgnore);
  });
}

std::size_t QECountTablesInSameFolder(const QETableList& tables, const QETableRecord& table) {
  return CountTables(tables, [&](const QETableRecord& other) {
    return !QETextOf(other.fileName).empty() &&
           CKEqualNoCase(QETextOf(other.folder), QETextOf(table.folder));
  });
}

}  // namespace tsdb
