#pragma once

#include "query_engine/objects/query.h"

namespace tsdb::qe {

// Reads a command's objects through their interfaces alone. `filter` may be null. Throws ComError.
Query ReadQuery(ICollection& columns, ICollection& links, ICondition* filter);

}  // namespace tsdb::qe
