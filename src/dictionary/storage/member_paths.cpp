#include "dictionary/storage/member_paths.h"

namespace tsdb {

std::u16string_view StripExtension(std::u16string_view path) {
  const std::size_t last = path.find_last_of(u".:\\/");
  return last != std::u16string_view::npos && path[last] == u'.' ? path.substr(0, last) : path;
}

KStringW MakeTablePath(std::u16string_view base, const TableSchema& table) {
  return KStringW(base) + table.code + u".dbf";
}

KStringW MakeIndexPath(std::u16string_view tablePath) {
  return KStringW(StripExtension(tablePath)) + u".mdx";
}

KStringW MakeMemoPath(std::u16string_view tablePath) {
  return KStringW(StripExtension(tablePath)) + u".dbt";
}

std::vector<MemberFile> ListMemberFiles(const TableSchema& table, std::u16string_view tablePath) {
  std::vector<MemberFile> files = {{table.DataMemberTag(), tablePath},
                                   {table.IndexMemberTag(), MakeIndexPath(tablePath)}};
  if (table.HasMemo()) files.push_back({table.memoMemberTag, MakeMemoPath(tablePath)});
  return files;
}

}  // namespace tsdb
