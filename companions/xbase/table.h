#pragma once

#include <optional>

#include "data_file.h"
#include "index_file.h"
#include "memo_file.h"

namespace tsdb::xbase {

// A read position in the order of one tag.
struct Cursor {
  std::size_t tag = 0;
  std::uint32_t next = 0;
};

// The files of one open table, and the row that is being put together.
class Table {
 public:
  static void Create(std::string_view path, std::span<const DictColumnDef> columns,
                     std::span<const DictIndexTagDef> tags, bool withMemo);

  // `memoPath` may be null.
  Table(std::string_view path, const char* memoPath);

  Cursor OpenTag(std::string_view name) const { return {.tag = index_.FindTag(name)}; }

  // Each answers the number of the row found, and leaves the cursor behind that row.
  std::optional<std::uint32_t> Next(Cursor& cursor);
  std::optional<std::uint32_t> Search(Cursor& cursor, const char* key, const DictKeyLayout& layout,
                                      bool mustBeEqual);

  void ReadRow(std::uint32_t number, char* record, const DictFieldBinding* bindings);

  // The text stays valid until the next call.
  const char* ReadMemo(std::uint32_t block);

  void Stage(std::size_t column, int type, const void* value);
  std::uint32_t InsertStaged();

  void Flush() { index_.Flush(); }

 private:
  MemoFile& memo();

  // An entry that names a row without the entry's key, or that sorts below the entry before it,
  // means that the index no longer fits the data file.
  std::optional<IndexFile::Entry> CheckedEntryAt(std::size_t tag, std::uint32_t position);

  DataFile data_;
  IndexFile index_;
  std::optional<MemoFile> memo_;
  std::string stagedRow_;
  std::string memoText_;
};

}  // namespace tsdb::xbase
