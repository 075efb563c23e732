// The .mdx file, in a layout of our own. Integers are little-endian.
//
//   header   "TSDBMDX1", u32 rows, u16 tags
//   per tag  u8 name length, the name, u8 key columns, a u8 column number for each
//   per tag  one entry for each row, in key order: the key, then the u32 row number
//
// A key is its columns' keys (see Column::Key) back to back, cut to XDB_MAX_KEY_LENGTH bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data_file.h"

namespace tsdb::xbase {

class IndexFile {
 public:
  struct Entry {
    std::string key;
    std::uint32_t row;
  };

  static void Create(std::string_view path, const DataFile& data,
                     std::span<const DictIndexTagDef> tags);

  // `data` outlives the index.
  IndexFile(std::string_view path, const DataFile& data);

  std::size_t FindTag(std::string_view name) const;
  std::span<const Column* const> KeyColumns(std::size_t tag) const { return tags_[tag].columns; }

  // Positions count from 0 in the tag's order; past the last there is no entry.
  std::optional<Entry> EntryAt(std::size_t tag, std::uint32_t position);

  // The position of the first entry whose key is not below `key`.
  std::uint32_t LowerBound(std::size_t tag, std::string_view key);

  // The key under which the tag lists a row.
  std::string KeyOf(std::size_t tag, std::string_view row) const;

  // New rows wait in memory, and reach the file together before the next read or with Flush.
  void Add(std::string_view row, std::uint32_t number);
  void Flush();

 private:
  struct Tag {
    std::string name;
    std::vector<const Column*> columns;
    std::size_t keySize = 0;
    std::vector<Entry> waiting;

    std::size_t EntrySize() const { return keySize + sizeof(std::uint32_t); }
  };

  std::string ReadCounted(std::uint64_t& offset);
  std::uint64_t StartOf(std::size_t tag) const;
  Entry ReadEntry(std::size_t tag, std::uint32_t position);

  PagedFile file_;
  std::vector<Tag> tags_;
  std::uint64_t entriesStart_ = 0;
  std::uint32_t rowCount_ = 0;  // in the file
};

}  // namespace tsdb::xbase
