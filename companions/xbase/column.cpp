#include "column.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tsdb::xbase {
namespace {

std::string_view TrimRight(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

std::string StoredName(std::string_view name) {
  std::string stored(name);
  for (char& c : stored) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return stored;
}

std::string StoredName(const char16_t* name) {
  Require(name, Failure::kBadArgument);
  std::string narrow;
  for (; *name; ++name) narrow += *name < 0x80 ? static_cast<char>(*name) : '?';
  return StoredName(narrow);
}

std::string_view Column::Text(std::string_view row) const {
  return TrimRight(UpToZero(row.substr(offset, width)));
}

double Column::Number(std::string_view row) const {
  std::string_view text = Text(row);
  if (text.empty()) return 0;
  text.remove_prefix(text.find_first_not_of(' '));

  double number = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, number, std::chars_format::fixed);
  Require(parsed.ec == std::errc() && parsed.ptr == end, Failure::kDamagedData);
  return number;
}

void Column::PutText(std::string& row, std::string_view text) const {
  std::string field(text);
  field.resize(width, ' ');
  row.replace(offset, width, field);
}

void Column::PutNumber(std::string& row, double number) const {
  std::string field(width, ' ');
  const auto written =
      std::to_chars(field.data(), field.data() + width, number, std::chars_format::fixed, decimals);
  Require(std::isfinite(number) && written.ec == std::errc(), Failure::kValueDoesNotFit);
  std::rotate(field.data(), written.ptr, field.data() + width);  // numbers stand at the right
  row.replace(offset, width, field);
}

std::string Column::Key(std::string_view row) const {
  return type == XDB_CHARACTER ? TextKey(Text(row)) : NumberKey(Number(row));
}

std::string Column::TextKey(std::string_view text) const {
  std::string key(TrimRight(text));
  key.resize(width, '\0');
  return key;
}

std::string Column::NumberKey(double number) {
  // With the sign bit set, or every bit of a negative value inverted, doubles sort as integers.
  constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
  std::uint64_t bits = std::bit_cast<std::uint64_t>(number);
  bits = number < 0 ? ~bits : bits | kSignBit;

  std::string key;
  for (int shift = 56; shift >= 0; shift -= 8) key += static_cast<char>(bits >> shift);
  return key;
}

}  // namespace tsdb::xbase
