// The names of a dictionary's member files: a base path, the table's code and an extension.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/storage/table_schema.h"

namespace tsdb {

// The path without its last dot and what follows, unless that dot lies in a folder's name.
std::u16string_view StripExtension(std::u16string_view path);

// `base` has no extension.
KStringW MakeTablePath(std::u16string_view base, const TableSchema& table);

// The .mdx and the .dbt that belong to a .dbf.
KStringW MakeIndexPath(std::u16string_view tablePath);
KStringW MakeMemoPath(std::u16string_view tablePath);

// One file of a table, and the tag of the elements that hold it in a dictionary file.
struct MemberFile {
  std::uint16_t tag;
  KStringW path;
};

// The table's .dbf, which is `tablePath`, its .mdx and, if it has memos, its .dbt.
std::vector<MemberFile> ListMemberFiles(const TableSchema& table, std::u16string_view tablePath);

}  // namespace tsdb
