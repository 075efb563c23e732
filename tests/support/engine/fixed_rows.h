// A back end for the query engine that needs no database, and so runs on every platform.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "query_engine/objects/backend.h"

namespace tsdb {

// Accepts every file, and answers each query with the same rows, whatever its links and filter.
class FixedRowsBackend final : public qe::Backend {
 public:
  // By qualified column name; a column that a row lacks is null.
  using Row = std::map<std::u16string, Variant>;

  void CheckFile(const std::u16string&) override {}
  qe::Rows Run(const qe::Query& query, std::span<const qe::Database> connected) override;

  std::vector<Row> rows;
  qe::Query lastQuery;
};

}  // namespace tsdb
