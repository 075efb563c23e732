// One column of a dBASE row, and how its values are spelled there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "failure.h"

namespace tsdb::xbase {

// Column and tag names are ASCII, and are stored and compared in upper case.
std::string StoredName(std::string_view name);
std::string StoredName(const char16_t* name);

// A fixed field up to its first zero.
inline std::string_view UpToZero(std::string_view field) {
  return field.substr(0, field.find('\0'));
}

struct Column {
  std::string name;
  char type = XDB_CHARACTER;
  std::size_t width = 0;
  int decimals = 0;
  std::size_t offset = 0;  // in the row

  // Without trailing blanks.
  std::string_view Text(std::string_view row) const;

  // A blank field is 0. The number of a memo column is its block.
  double Number(std::string_view row) const;

  // Text is cut to the width; a number that is too wide is a failure.
  void PutText(std::string& row, std::string_view text) const;
  void PutNumber(std::string& row, double number) const;

  // The column's share of an index key: bytes that sort as the values do, always equally many.
  std::string Key(std::string_view row) const;
  std::string TextKey(std::string_view text) const;
  static std::string NumberKey(double number);
  std::size_t KeySize() const { return type == XDB_CHARACTER ? width : sizeof(double); }
};

}  // namespace tsdb::xbase
