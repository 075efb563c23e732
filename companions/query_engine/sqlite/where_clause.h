// A query's filter as SQL.
#pragma once

#include <string>
#include <vector>

#include "query_engine/objects/query.h"

namespace tsdb::qe {

// No value enters the text: parameter ?N stands for `parameters[N - 1]`, which lies in `filter`.
std::string BuildWhereClause(const Filter& filter, std::vector<const VARIANT*>& parameters);

}  // namespace tsdb::qe
