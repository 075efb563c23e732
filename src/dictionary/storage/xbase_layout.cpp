#include "dictionary/storage/xbase_layout.h"

#include <algorithm>

#include "foundation/text/compare.h"

namespace tsdb {
namespace {

std::uint16_t FileTypeOf(const ColumnSchema& column) {
  if (column.kind == ColumnKind::kU16 || column.kind == ColumnKind::kU32) return XDB_NUMERIC;
  return column.IsMemo() ? XDB_MEMO : XDB_CHARACTER;
}

std::uint16_t ValueTypeOf(const ColumnSchema& column) {
  if (column.kind == ColumnKind::kU16) return XDB_VALUE_U16;
  return column.kind == ColumnKind::kU32 ? XDB_VALUE_U32 : XDB_VALUE_TEXT;
}

}  // namespace

XBaseLayout::XBaseLayout(const TableSchema& schema) : keys_(schema.tags.size()) {
  BuildColumnDefs(schema);
  BuildBindings(schema);
  for (std::size_t tag = 0; tag < schema.tags.size(); ++tag) {
    tags_.push_back(BuildKeyLayout(schema.tags[tag], keys_[tag]));
  }
}

void XBaseLayout::BuildColumnDefs(const TableSchema& schema) {
  columns_.reserve(schema.columns.size());
  for (const ColumnSchema& column : schema.columns) {
    columns_.push_back({column.name, FileTypeOf(column), column.width, /*decimals=*/0});
  }
}

void XBaseLayout::BuildBindings(const TableSchema& schema) {
  bindings_.reserve(schema.columns.size() + 1);
  std::uint16_t number = 0;
  std::uint16_t offset = 0;
  for (const ColumnSchema& column : schema.columns) {
    bindings_.push_back({column.name, ValueTypeOf(column), number++, offset, column.width,
                         FileTypeOf(column), column.size});
    offset += column.size;
  }
  bindings_.push_back({});
}

DictIndexTagDef XBaseLayout::BuildKeyLayout(const TagSchema& tag, Key& key) const {
  std::int32_t count = 0;
  std::int32_t offset = 0;
  std::int32_t width = 0;
  for (const char16_t* name : {tag.firstColumn, tag.secondColumn}) {
    if (!name) break;
    const DictFieldBinding& binding = MatchBindingsToFile(name);
    key.columns[count] = &columns_[binding.column];
    key.parts[count] = {binding.name, binding.valueType, binding.size, offset};
    key.partPointers[count] = &key.parts[count];
    offset += binding.size;
    width += binding.width;
    ++count;
  }
  key.layout = {count, key.partPointers.data()};
  return {tag.name, std::min<std::int32_t>(width, XDB_MAX_KEY_LENGTH), count, key.columns.data()};
}

const DictFieldBinding& XBaseLayout::MatchBindingsToFile(std::u16string_view name) const {
  for (const DictFieldBinding& binding : bindings()) {
    if (CKEqualNoCase(binding.name, name)) return binding;
  }
  return bindings_.front();
}

}  // namespace tsdb
