#include "query/joins/engine_tables.h"

#include "foundation/errors/current_error.h"
#include "query/joins/engine_access.h"

namespace tsdb {
namespace {

bool IsLinkable(qe::IColumn* field) {
  const DbValueType type = GetFieldValueType(field);
  return type != kDbMemo && type != kDbBlob;
}

HRESULT GetFirstTable(qe::IComputedColumn& field, ComPtr<qe::IEngineTable>& table) {
  ComPtr<qe::ICollection> tables;
  if (const HRESULT result = field.GetTables(tables.Receive()); FAILED(result)) return result;
  LONG count = 0;
  if (const HRESULT result = tables->Count(&count); FAILED(result)) return result;
  return count > 0 ? GetItemAt(*tables, 0, table) : E_UNEXPECTED;
}

template <class Visit>
HRESULT ForEachField(qe::IEngineTable* table, Visit visit) {
  if (!table) return S_FALSE;
  ComPtr<qe::ICollection> fields;
  if (const HRESULT result = table->GetColumns(fields.Receive()); FAILED(result)) return result;
  return ForEachItem<qe::IColumn>(*fields, visit);
}

}  // namespace

KStringW GetTableName(qe::IEngineTable* table) {
  return GetEngineText(table, &qe::IEngineTable::GetName);
}

KStringW GetFieldName(qe::IColumn* field) { return GetEngineText(field, &qe::IColumn::GetName); }

KStringW GetFieldAltName(qe::IColumn* field) {
  return GetEngineText(field, &qe::IColumn::GetQualifiedName);
}

DbValueType GetFieldValueType(qe::IColumn* field) {
  DbValueType type = kDbUnset;
  return field && SUCCEEDED(field->GetType(&type)) ? type : kDbUnset;
}

HRESULT ResolveFieldTable(qe::IColumn* field, ComPtr<qe::IEngineTable>& table) {
  table.reset();
  HRESULT result = S_OK;
  if (const auto stored = QueryOptional<qe::IStoredColumn>(field)) {
    result = stored->GetTable(table.Receive());
  } else if (const auto computed = QueryOptional<qe::IComputedColumn>(field)) {
    result = GetFirstTable(*computed, table);
  }
  if (FAILED(result)) return result;
  return table ? S_OK : E_FAIL;
}

HRESULT GetFieldTable(qe::IColumn* field, ComPtr<qe::IEngineTable>& table) {
  return ResolveFieldTable(field, table) == S_OK ? S_OK : S_FALSE;
}

HRESULT GetTableConnection(qe::IEngineTable* table, ComPtr<qe::ILogon>& connection) {
  connection.reset();
  if (!table) return S_FALSE;
  const HRESULT result = table->GetLogon(connection.Receive());
  return FAILED(result) ? CKSetError(result) : S_OK;
}

HRESULT FindFieldByName(qe::IEngineTable* table, std::u16string_view name,
                        ComPtr<qe::IColumn>& field) {
  field.reset();
  if (!table) return S_FALSE;
  ComPtr<qe::ICollection> fields;
  if (const HRESULT result = table->GetColumns(fields.Receive()); FAILED(result)) return result;
  return GetItemNamed(*fields, name, field);
}

HRESULT CollectLinkableFields(qe::IEngineTable* table, std::vector<ComPtr<qe::IColumn>>& fields) {
  fields.clear();
  return ForEachField(table, [&](const ComPtr<qe::IColumn>& field) {
    if (IsLinkable(field.get())) fields.push_back(field);
    return S_OK;
  });
}

HRESULT FindFirstLinkableField(qe::IEngineTable* table, ComPtr<qe::IColumn>& field) {
  field.reset();
  const HRESULT result = ForEachField(table, [&](const ComPtr<qe::IColumn>& candidate) {
    if (IsLinkable(candidate.get())) field = candidate;
    return field ? S_FALSE : S_OK;
  });
  if (FAILED(result)) return result;
  return field ? S_OK : S_FALSE;
}

HRESULT CollectTableIndexes(qe::IEngineTable* table, std::vector<ComPtr<qe::IIndex>>& indexes) {
  if (!table) return S_FALSE;
  ComPtr<qe::ICollection> all;
  if (const HRESULT result = table->GetIndexes(all.Receive()); FAILED(result)) return result;
  return ForEachItem<qe::IIndex>(*all, [&](const ComPtr<qe::IIndex>& index) {
    indexes.push_back(index);
    return S_OK;
  });
}

ComPtr<qe::IColumn> FindObjectByName(std::span<const ComPtr<qe::IColumn>> fields,
                                     std::u16string_view name) {
  for (const ComPtr<qe::IColumn>& field : fields) {
    if (field && GetFieldAltName(field.get()) == name) return field;
  }
  return nullptr;
}

}  // namespace tsdb
