// The pieces that the clauses of a SELECT share.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "query_engine/objects/query.h"
#include "query_engine/sqlite/connection.h"
#include "query_engine/sqlite/values.h"

namespace tsdb::qe {

// Joiner declares these aliases in FROM and ColumnSql refers to them, so a table that a query
// lists twice stays two tables, t0 and t1.
inline std::string TableAlias(std::size_t table) { return 't' + std::to_string(table); }

inline std::string ColumnSql(const QueryColumn& column) {
  return TableAlias(column.table) + '.' + Quote(column.name);
}

// Links and filters compare columns in this form, so that both sides of a test agree.
inline std::string ComparableSql(const QueryColumn& column) {
  return Comparable(ColumnSql(column), column.type);
}

// `whenEmpty` stands for no parts at all.
inline std::string Join(std::span<const std::string> parts, std::string_view separator,
                        std::string_view whenEmpty = {}) {
  // front() and subspan(1) below need at least one part.
  if (parts.empty()) return std::string(whenEmpty);
  std::string text = parts.front();
  for (const std::string& part : parts.subspan(1)) text.append(separator).append(part);
  return text;
}

}  // namespace tsdb::qe
