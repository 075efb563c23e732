#pragma once

#include <vector>

#include "platform/com/com_ptr.h"
#include "query_engine/objects/query.h"

namespace tsdb::qe {

ComPtr<IRecordSet> MakeRecordSet(std::vector<QueryColumn> columns, Rows rows);

}  // namespace tsdb::qe
