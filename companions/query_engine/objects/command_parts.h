// The objects that a command is put together from. They only hold what they are given.
#pragma once

#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb::qe {

ComPtr<ILink> MakeLink();
ComPtr<IRange> MakeRange();
ComPtr<ICondition> MakeCondition();

}  // namespace tsdb::qe
