#include "query/joins/table_groups.h"

#include <list>
#include <new>

#include "foundation/messages/status.h"

namespace tsdb {
namespace {

// A table that awaits grouping.
using SLTable = qe::IEngineTable*;
using SLTableList = std::list<SLTable>;

// Moves to the frontier whatever links to a table of it, until none of it is left to try.
template <typename Link>
HRESULT ExhaustGroup(SLTableList& frontier, SLTableList& unvisited, Link link) {
  for (; !frontier.empty(); frontier.pop_front()) {
    for (auto next = unvisited.begin(); next != unvisited.end();) {
      const auto table = next++;
      bool linked = false;
      if (const HRESULT result = link(frontier.front(), *table, linked); FAILED(result)) {
        return result;
      }
      if (linked) frontier.splice(frontier.end(), unvisited, table);
    }
  }
  return S_OK;
}

}  // namespace

HRESULT CountTableGroups(std::span<const ComPtr<qe::IEngineTable>> tables,
                         EngineLinkSpan existingLinks, SmartLinking method, qe::IEngine& factory,
                         EngineLinks& newLinks, std::size_t& count) try {
  count = 0;
  SLTableList frontier;
  SLTableList unvisited;
  for (const auto& table : tables) {
    const bool starts = method != SmartLinking::kOff && IsTableLinked(table.get(), existingLinks);
    (starts ? frontier : unvisited).push_back(table.get());
  }

  const auto link = [&](SLTable a, SLTable b, bool& linked) {
    return LinkTables(a, b, existingLinks, method, factory, newLinks, linked);
  };
  for (; !unvisited.empty(); ++count) {
    if (frontier.empty()) frontier.splice(frontier.end(), unvisited, unvisited.begin());
    if (const HRESULT result = ExhaustGroup(frontier, unvisited, link); FAILED(result)) {
      return result;
    }
  }
  return S_OK;
} catch (const std::bad_alloc&) {
  return CKError::kOutOfMemory;
}

}  // namespace tsdb
