// Building the host's condition lists. Lack of memory throws std::bad_alloc.
#pragma once

#include "driver/records/record.h"
#include "tsdb/command.h"
#include "tsdb/result_codes.h"

namespace tsdb {

// A null child answers kDbFailed.
DbResultCode AppendChild(DbNestedList& list, RecordPtr<DbNestedList> child);
DbResultCode AppendChildCopy(DbNestedList& list, const DbNestedList* child);

// Makes `list` the combination of itself and a copy of `other`. A side that already is a
// combination of that kind contributes its children, not another level.
DbResultCode Combine(DbNestedList& list, DbNestedListKind kind, const DbNestedList* other);

}  // namespace tsdb
