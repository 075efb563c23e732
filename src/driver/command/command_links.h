// A command's joins. The engine's failures are thrown as ComError.
#pragma once

#include "driver/command/table_registry.h"

namespace tsdb {

class DictTableLink;

// Adds an engine link for each pair of columns that the dictionary links. False when one of the
// dictionary's links does not load.
[[nodiscard]] bool AddEngineLinks(const DictView& view, const EngineTableList& tables,
                                  qe::IEngine& engine, qe::ICollection& links);

// Gives `engineLink` the join kind and comparison of `link`, and adds it.
void AddEngineLink(const DictTableLink& link, qe::ILink& engineLink, qe::ICollection& links);

// Puts the links in the order that the join planner finds for the connected databases.
void OrderEngineLinks(const LogonList& logons, qe::ICollection& links);

}  // namespace tsdb
