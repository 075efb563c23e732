// Where the data files of the catalogue's tables are.
#pragma once

#include <cstdint>
#include <string_view>

#include "query/catalogue/table_record.h"

namespace tsdb {

struct FolderAndFile {
  KStringW folder;  // with the drive and the last separator
  KStringW fileName;
};

// All file name are a path that begins with '<', and a relative one that has no separator or no
// point after its last separator.
FolderAndFile QESplitPath(std::u16string_view path);

// Names one of a table's two further paths, each of which counts only while its flag is set.
struct FlaggedPath {
  bool QETableRecord::*isSet;
  QEStringHandle QETableRecord::*path;
};
inline constexpr FlaggedPath kAltPath = {&QETableRecord::hasAltPath, &QETableRecord::altPath};
inline constexpr FlaggedPath kNewPath = {&QETableRecord::hasNewPath, &QETableRecord::newPath};

// Folder and file name; of an SQL table, the name alone. The default folder serves a table that has
// neither a folder nor a new path.
KStringW QEGetTablePath(const QETableRecord& table, std::u16string_view defaultFolder = {});

// Empty for a table without such a path. The default folder serves a path that names none.
KStringW QEGetResolvedAltPath(const QETableRecord& table, std::u16string_view defaultFolder = {});
KStringW QEGetResolvedNewPath(const QETableRecord& table, std::u16string_view defaultFolder = {});

// The first heeds case, the second does not.
bool QEAltPathEquals(const QETableRecord& table, std::u16string_view path);
bool QENewPathEquals(const QETableRecord& table, std::u16string_view path,
                     std::u16string_view defaultFolder = {});

struct TableAltPath {
  bool isSet = false;
  KStringW path;  // only when set
  std::uint32_t value = 0;
};
TableAltPath QEGetTableAltPath(const QETableRecord& table);
void QESetTableAltPath(QETableRecord& table, const TableAltPath& altPath);

struct TableNewLocation {
  bool isSet = false;
  KStringW path;      // only when set
  KStringW pathText;  // likewise
  KStringW text1;
  KStringW text2;
  KStringW password;  // the logon's; only handed out
  std::uint32_t value1 = 0;
  std::uint32_t value2 = 0;
};
TableNewLocation QEGetTableLocationTexts(const QETableRecord& table);
// A table that gets a new path and has no logon also gets an empty one.
void QESetTableNewLocation(QETableRecord& table, const TableNewLocation& location);

// Copies the new location; the source's whole path becomes the destination's file name.
void QECopyTableLocation(const QETableRecord& source, QETableRecord& destination);

// Of the list's tables, `table` included. Case is ignored.
std::size_t QECountTablesWithSameNewPath(const QETableList& tables, const QETableRecord& table);
std::size_t QECountTablesInSameFolder(const QETableList& tables, const QETableRecord& table);

}  // namespace tsdb
