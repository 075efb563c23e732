#pragma once

#include <cstddef>
#include <span>

#include "query/joins/smart_links.h"

namespace tsdb {

// How many groups the tables form when LinkTables has joined what it can. With smart linking, the
// tables that existing links mention start out as one group, and if that is all of them the count
// is 0. Besides the engine's failures it answers CKError::kOutOfMemory.
HRESULT CountTableGroups(std::span<const ComPtr<qe::IEngineTable>> tables,
                         EngineLinkSpan existingLinks, SmartLinking method, qe::IEngine& factory,
                         EngineLinks& newLinks, std::size_t& count);

}  // namespace tsdb
