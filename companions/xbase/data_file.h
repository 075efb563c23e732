// The .dbf file of dBASE III: a header, a descriptor for each column, then rows of text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "column.h"
#include "paged_file.h"

namespace tsdb::xbase {

class DataFile {
 public:
  static void Create(std::string_view path, std::span<const DictColumnDef> columns, bool withMemo);

  explicit DataFile(std::string_view path);

  std::span<const Column> columns() const { return columns_; }
  std::optional<std::size_t> FindColumn(std::string_view storedName) const;

  std::uint32_t rowCount() const { return rowCount_; }
  std::string BlankRow() const { return std::string(rowSize_, ' '); }

  // Rows count from 1.
  std::string ReadRow(std::uint32_t number);
  std::uint32_t AppendRow(std::string_view row);

 private:
  std::uint64_t OffsetAfter(std::uint32_t rows) const {
    return headerSize_ + std::uint64_t{rows} * rowSize_;
  }

  PagedFile file_;
  std::vector<Column> columns_;
  std::uint32_t rowCount_ = 0;
  std::size_t headerSize_ = 0;
  std::size_t rowSize_ = 0;
};

}  // namespace tsdb::xbase
