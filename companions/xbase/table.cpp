#include "table.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "foundation/bytes/byte_reader.h"

namespace tsdb::xbase {
namespace {

constexpr std::uint32_t kPastEveryRow = UINT32_MAX;

std::string WithExtension(std::string_view path, std::string_view extension) {
  const std::size_t last = path.find_last_of(".:\\/");
  if (last != path.npos && path[last] == '.') path = path.substr(0, last);
  return std::string(path).append(extension);
}

std::string KeyOfPart(const Column& column, const DictKeyPart& part, const char* key) {
  Require(part.offset >= 0 && part.width >= 0, Failure::kBadArgument);
  const std::string_view field(key + part.offset, static_cast<std::size_t>(part.width));
  if (part.valueType == XDB_VALUE_TEXT) return column.TextKey(UpToZero(field));
  ByteReader in(AsBytes(field));
  return Column::NumberKey(part.valueType == XDB_VALUE_U16 ? in.U16() : in.U32());
}

void DeliverText(std::string_view text, std::span<char> field) {
  std::fill(field.begin(), field.end(), '\0');
  text.copy(field.data(), field.size() > 1 ? field.size() - 1 : field.size());
}

void DeliverNumber(double number, std::size_t size, std::span<char> field) {
  Require(size <= field.size(), Failure::kBadArgument);
  const auto limit = static_cast<double>(std::uint64_t{1} << (8 * size));
  Require(number >= 0 && number < limit, Failure::kValueDoesNotFit);
  const auto whole = static_cast<std::uint32_t>(number);
  for (std::size_t i = 0; i < size; ++i) field[i] = static_cast<char>(whole >> (8 * i));
}

}  // namespace

void Table::Create(std::string_view path, std::span<const DictColumnDef> columns,
                   std::span<const DictIndexTagDef> tags, bool withMemo) {
  DataFile::Create(path, columns, withMemo);
  IndexFile::Create(WithExtension(path, ".mdx"), DataFile(path), tags);
  if (withMemo) MemoFile::Create(WithExtension(path, ".dbt"));
}

Table::Table(std::string_view path, const char* memoPath)
    : data_(path), index_(WithExtension(path, ".mdx"), data_), stagedRow_(data_.BlankRow()) {
  if (memoPath) memo_.emplace(memoPath);
}

std::optional<std::uint32_t> Table::Next(Cursor& cursor) {
  const auto entry = CheckedEntryAt(cursor.tag, cursor.next);
  cursor.next = entry ? cursor.next + 1 : kPastEveryRow;
  return entry ? std::optional(entry->row) : std::nullopt;
}

std::optional<std::uint32_t> Table::Search(Cursor& cursor, const char* key,
                                           const DictKeyLayout& layout, bool mustBeEqual) {
  const auto columns = index_.KeyColumns(cursor.tag);
  Require(std::cmp_equal(layout.partCount, columns.size()), Failure::kDamagedIndex);
  std::string wanted;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    Require(layout.parts && layout.parts[i], Failure::kBadArgument);
    wanted += KeyOfPart(*columns[i], *layout.parts[i], key);
  }
  if (wanted.size() > XDB_MAX_KEY_LENGTH) wanted.resize(XDB_MAX_KEY_LENGTH);

  cursor.next = index_.LowerBound(cursor.tag, wanted);
  // The search settled between two entries; both must fit their rows.
  if (cursor.next > 0) CheckedEntryAt(cursor.tag, cursor.next - 1);
  if (mustBeEqual) {
    const auto entry = CheckedEntryAt(cursor.tag, cursor.next);
    if (!entry || entry->key != wanted) cursor.next = kPastEveryRow;
  }
  return Next(cursor);
}

void Table::ReadRow(std::uint32_t number, char* record, const DictFieldBinding* bindings) {
  const std::string row = data_.ReadRow(number);
  for (const DictFieldBinding* binding = bindings; binding->name; ++binding) {
    const auto found = data_.FindColumn(StoredName(binding->name));
    if (!found) continue;

    const Column& column = data_.columns()[*found];
    const std::span field(record + binding->offset, binding->size);
    Require((column.type == XDB_MEMO) == (binding->type == XDB_MEMO), Failure::kDamagedData);
    if (column.type == XDB_MEMO || binding->valueType == XDB_VALUE_U32) {
      DeliverNumber(column.Number(row), sizeof(std::uint32_t), field);
    } else if (binding->valueType == XDB_VALUE_U16) {
      DeliverNumber(column.Number(row), sizeof(std::uint16_t), field);
    } else {
      DeliverText(column.Text(row), field);
    }
  }
}

const char* Table::ReadMemo(std::uint32_t block) {
  memoText_ = memo().Read(block);
  return memoText_.c_str();
}

void Table::Stage(std::size_t columnNumber, int type, const void* value) {
  Require(columnNumber < data_.columns().size(), Failure::kBadArgument);
  const Column& column = data_.columns()[columnNumber];
  Require((type == XDB_NUMERIC) == (column.type == XDB_NUMERIC), Failure::kBadArgument);

  if (column.type == XDB_NUMERIC) {
    double number;
    std::memcpy(&number, value, sizeof number);
    column.PutNumber(stagedRow_, number);
  } else if (column.type != XDB_MEMO) {
    column.PutText(stagedRow_, static_cast<const char*>(value));
  } else if (const std::uint32_t block = memo().Append(static_cast<const char*>(value))) {
    column.PutNumber(stagedRow_, block);
  } else {
    column.PutText(stagedRow_, "");
  }
}

std::uint32_t Table::InsertStaged() {
  const std::string row = std::exchange(stagedRow_, data_.BlankRow());
  const std::uint32_t number = data_.AppendRow(row);
  index_.Add(row, number);
  return number;
}

std::optional<IndexFile::Entry> Table::CheckedEntryAt(std::size_t tag, std::uint32_t position) {
  const auto entry = index_.EntryAt(tag, position);
  if (!entry) return entry;
  const auto previous = position > 0 ? index_.EntryAt(tag, position - 1) : std::nullopt;
  Require(index_.KeyOf(tag, data_.ReadRow(entry->row)) == entry->key &&
              (!previous || previous->key <= entry->key),
          Failure::kDamagedIndex);
  return entry;
}

MemoFile& Table::memo() {
  Require(memo_.has_value(), Failure::kBadHandle);
  return *memo_;
}

}  // namespace tsdb::xbase
