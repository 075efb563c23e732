// The format of a dictionary's 26 dBASE tables: their files, columns and index tags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "dictionary/storage/table_rows.h"

namespace tsdb {

// A table, named by the code in its file names. The value is its number in a dictionary file.
enum class DictTableId : std::uint16_t {
  kTsy = 0x00,
  kVw = 0x01,
  kVtb = 0x02,
  kVqr = 0x04,
  kVgp = 0x05,
  kVlk = 0x06,
  kTbl = 0x07,
  kQry = 0x09,
  kGph = 0x0A,
  kLnk = 0x0B,
  kTfd = 0x0C,
  kLfd = 0x0D,
  kLdx = 0x0E,
  kFld = 0x0F,
  kPtb = 0x10,
  kPsv = 0x11,
  kPtf = 0x12,
  kPtx = 0x13,
  kQxx = 0x14,
  kPxf = 0x15,
  kPfd = 0x16,
  kPfm = 0x17,
  kPpm = 0x18,
  kPtp = 0x19,
  kScr = 0x1C,
  kDta = 0x1D,
};

// The number of an index tag. Every table has the first; the tables of MemberRow and lfd have the
// next two, and only lfd has the last.
enum class IndexTag : std::uint8_t {
  kPrimary = 0,  // the row's id; the parent's id and the member's number; in pfm the name
  kByParent = 1,
  kByMember = 2,
  kByFormulaName = 3,
};

enum class ColumnKind : std::uint8_t {
  kU16,
  kU32,
  kLetter,  // one character without a terminator
  kText,
  kMemo,       // cut when it is longer than its place in the record
  kWholeMemo,  // fails the read instead: a cut formula could compute something else
};

// The member of a row that holds a column's value.
using RowMember = std::variant<std::uint16_t*, std::int32_t*, char*, KStringW*, std::string*>;

struct ColumnSchema {
  const char16_t* name;
  ColumnKind kind;
  std::uint16_t width;             // in the file
  std::uint16_t size;              // in the record buffer, where columns follow without gaps
  RowMember (*member)(void* row);  // given the table's row

  constexpr bool IsMemo() const {
    return kind == ColumnKind::kMemo || kind == ColumnKind::kWholeMemo;
  }

  // The most bytes of text that the column stores and gives back.
  constexpr std::size_t TextCapacity() const {
    if (kind == ColumnKind::kLetter) return 1;
    return IsMemo() || size <= width ? size - 1U : width;
  }
};

struct TagSchema {
  const char16_t* name;
  const char16_t* firstColumn;
  const char16_t* secondColumn = nullptr;
};

struct TableSchema {
  DictTableId id;
  std::u16string_view code;
  std::span<const ColumnSchema> columns;
  std::span<const TagSchema> tags;
  std::uint16_t memoMemberTag = 0;  // 0 for a table without a memo file

  // The tags under which a dictionary file holds the table's .dbf and .mdx.
  constexpr std::uint16_t DataMemberTag() const { return 0x4000 | static_cast<std::uint16_t>(id); }
  constexpr std::uint16_t IndexMemberTag() const { return 0x6000 | static_cast<std::uint16_t>(id); }

  constexpr bool HasMemo() const { return memoMemberTag != 0; }

  constexpr std::size_t RecordLength() const {
    std::size_t length = 0;
    for (const ColumnSchema& column : columns) length += column.size;
    return length;
  }
};

// All 26, in the order of their ids.
std::span<const TableSchema> AllTableSchemas();

const TableSchema& SchemaOf(DictTableId id);

// pfm in a dictionary without a version letter, whose formula texts have at most 255 bytes.
const TableSchema& ShortFormulaSchema();

}  // namespace tsdb
