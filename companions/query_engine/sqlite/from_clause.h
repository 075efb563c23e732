// A query's tables and links as SQL.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "query_engine/objects/query.h"

namespace tsdb::qe {

struct FromClause {
  std::string tables;                     // empty for a query without tables
  std::vector<std::string> restrictions;  // links within one table, which belong in WHERE
};

// `sources` holds the SQL name of each of the query's tables.
FromClause BuildFromClause(const Query& query, std::span<const std::string> sources);

}  // namespace tsdb::qe
