// The query engine's back end over SQLite files, which it only ever reads.
//
// A table whose path begins with the name of a server that the engine is logged on to, and a ".",
// is sought in that server's databases under its short name. Any other path is that of a file whose
// table is named after it: "orders" in "orders.sqlite". One command reads at most as many files as
// SQLite attaches, which is ten unless it was built otherwise.
#pragma once

#include <memory>

#include "query_engine/objects/backend.h"

namespace tsdb::qe {

std::shared_ptr<Backend> MakeSqliteBackend();

}  // namespace tsdb::qe
