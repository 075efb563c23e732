/*
 * Answers a query by walking the stored rows and, within each, the query's columns, so the values
 * come out flat, row after row.
 */
#include "support/engine/fixed_rows.h"

namespace tsdb {

qe::Rows FixedRowsBackend::Run(const qe::Query& query, std::span<const qe::Database>) {
  lastQuery = query;
  qe::Rows result = {.count = rows.size()};
  for (const Row& row : rows) {
    for (const qe::QueryColumn& column : query.columns) {
      const auto value = row.find(column.qualifiedName);
      result.values.push_back(value == row.end() ? Variant::Null() : value->second);
    }
  }
  return result;
}

}  // namespace tsdb
