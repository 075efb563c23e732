// The tables and columns that the driver declares.
#pragma once

#include "platform/com/com_ptr.h"
#include "query_engine/objects/query.h"

namespace tsdb::qe {

ComPtr<IEngineTable> MakeTable(TableName name, ComPtr<ILogon> logon);

}  // namespace tsdb::qe
