// Linking the query engine's tables by their fields' names. Results are as in engine_access.h, and
// links made before a failure stay. Names are compared unit by unit.
#pragma once

#include <span>
#include <vector>

#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

using EngineLinks = std::vector<ComPtr<qe::ILink>>;
using EngineLinkSpan = std::span<const ComPtr<qe::ILink>>;

// In these three, one null argument stands for any field or table; two find nothing.
bool IsFieldPairLinked(qe::IColumn* a, qe::IColumn* b, EngineLinkSpan links);
enum class LinkDirection { kEither, kFirstToSecond };
bool AreTablesLinkedByName(qe::IEngineTable* a, qe::IEngineTable* b, LinkDirection direction,
                           EngineLinkSpan links);
inline bool IsTableLinked(qe::IEngineTable* table, EngineLinkSpan links) {
  return AreTablesLinkedByName(table, nullptr, LinkDirection::kEither, links);
}

// Makes an inner equal link, unless the fields differ in type, are linked already, or are of one
// logon whose links are read-only. `link` is null in those cases.
HRESULT SmartLinkFields(qe::IColumn* from, qe::IColumn* to, qe::IEngine& factory,
                        EngineLinkSpan links, ComPtr<qe::ILink>& link);

// For each index of `to`, links the key fields from their namesakes, up to the first that does not
// link. The new links are appended.
HRESULT SmartLinkByIndex(qe::IEngineTable* from, qe::IEngineTable* to, qe::IEngine& factory,
                         EngineLinks& links, bool& linked);

enum class SmartLinking {
  kOff,
  kByName,
  kByIndexThenName,  // by name only where the indexes of neither table give a link
};

// Whether the tables are linked, by an existing link or else by those it appends to `newLinks`.
HRESULT LinkTables(qe::IEngineTable* a, qe::IEngineTable* b, EngineLinkSpan existingLinks,
                   SmartLinking method, qe::IEngine& factory, EngineLinks& newLinks, bool& linked);

}  // namespace tsdb
