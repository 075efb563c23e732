// The .dbt file of dBASE III: blocks of 512 bytes. The first names the next free block; a text
// starts in a block of its own and ends with two end-of-file characters.
#pragma once

#include <cstdint>

#include "paged_file.h"

namespace tsdb::xbase {

class MemoFile {
 public:
  static void Create(std::string_view path);

  explicit MemoFile(std::string_view path);

  // Block 0 stands for the empty text.
  std::string Read(std::uint32_t block);
  std::uint32_t Append(std::string_view text);

 private:
  PagedFile file_;
};

}  // namespace tsdb::xbase
