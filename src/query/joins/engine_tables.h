// Reading the query engine's tables and their fields. Results are as in engine_access.h.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "foundation/text/kstring.h"
#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

// Empty for a null object and when the engine gives no name.
KStringW GetTableName(qe::IEngineTable* table);
KStringW GetFieldName(qe::IColumn* field);
// The qualified name.
KStringW GetFieldAltName(qe::IColumn* field);

// kDbUnset when the field does not say.
DbValueType GetFieldValueType(qe::IColumn* field);

// E_FAIL for a field that names no table, E_UNEXPECTED for one whose list of tables is empty.
HRESULT ResolveFieldTable(qe::IColumn* field, ComPtr<qe::IEngineTable>& table);
// The same, but S_FALSE whenever no table results.
HRESULT GetFieldTable(qe::IColumn* field, ComPtr<qe::IEngineTable>& table);

// A failure is also recorded as the thread's current error.
HRESULT GetTableConnection(qe::IEngineTable* table, ComPtr<qe::ILogon>& connection);

// A name that the table does not know is the engine's failure.
HRESULT FindFieldByName(qe::IEngineTable* table, std::u16string_view name,
                        ComPtr<qe::IColumn>& field);

// Memos and blobs are the fields that cannot be linked. `fields` is emptied first.
HRESULT CollectLinkableFields(qe::IEngineTable* table, std::vector<ComPtr<qe::IColumn>>& fields);
HRESULT FindFirstLinkableField(qe::IEngineTable* table, ComPtr<qe::IColumn>& field);

// Appends to `indexes`.
HRESULT CollectTableIndexes(qe::IEngineTable* table, std::vector<ComPtr<qe::IIndex>>& indexes);

// The first field with exactly that qualified name, or null.
ComPtr<qe::IColumn> FindObjectByName(std::span<const ComPtr<qe::IColumn>> fields,
                                     std::u16string_view name);

}  // namespace tsdb
