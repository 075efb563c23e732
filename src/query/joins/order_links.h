// The join planner: puts a command's links in the order in which the engine should apply them.
#pragma once

#include <span>
#include <vector>

#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

// What the databases ask for; see capabilities.h.
struct JoinPreferences {
  bool innerJoinsFirst = false;
  bool sortByJoinType = false;
  bool sortByLevel = false;
};

// A link follows those that reach its from-table, and links from one table stay together. Null
// links are dropped. Appends to `ordered` when it answers S_OK, and only then. The other answers:
//   S_FALSE                both sorts were asked for, or the level sort met a null link;
//   CKError::kOutOfMemory  as after S_FALSE, the given order should stand;
//   a failure              of the engine, while a link was read.
HRESULT OrderLinks(std::span<const ComPtr<qe::ILink>> links,
                   std::vector<ComPtr<qe::ILink>>& ordered, JoinPreferences preferences);

}  // namespace tsdb
