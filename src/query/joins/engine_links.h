// Reading and making the query engine's links. Results are as in engine_access.h.
#pragma once

#include "foundation/text/kstring.h"
#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

HRESULT GetLinkFromTable(qe::ILink* link, ComPtr<qe::IEngineTable>& table);
HRESULT GetLinkToTable(qe::ILink* link, ComPtr<qe::IEngineTable>& table);

// Writes the names only when it answers S_OK.
HRESULT GetLinkTableNames(qe::ILink* link, KStringW& fromTable, KStringW& toTable);

// An unspecified kind is stored as inner and an unspecified comparison as equal. After a failure
// `link` may hold the half-made link.
HRESULT CreateHostLink(qe::IColumn* from, qe::IColumn* to, qe::JoinKind kind,
                       qe::Comparison comparison, qe::IEngine& factory, ComPtr<qe::ILink>& link);

}  // namespace tsdb
