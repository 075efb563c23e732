#include "query/joins/engine_links.h"

#include "query/joins/engine_tables.h"

namespace tsdb {
namespace {

using EndGetter = HRESULT (WINAPI qe::ILink::*)(qe::IColumn**);

HRESULT GetEndTable(qe::ILink* link, EndGetter getEnd, ComPtr<qe::IEngineTable>& table) {
  table.reset();
  if (!link) return S_FALSE;
  ComPtr<qe::IColumn> field;
  if (const HRESULT result = (link->*getEnd)(field.Receive()); FAILED(result)) return result;
  return ResolveFieldTable(field.get(), table);
}

}  // namespace

HRESULT GetLinkFromTable(qe::ILink* link, ComPtr<qe::IEngineTable>& table) {
  return GetEndTable(link, &qe::ILink::GetFromColumn, table);
}

HRESULT GetLinkToTable(qe::ILink* link, ComPtr<qe::IEngineTable>& table) {
  return GetEndTable(link, &qe::ILink::GetToColumn, table);
}

HRESULT GetLinkTableNames(qe::ILink* link, KStringW& fromTable, KStringW& toTable) {
  ComPtr<qe::IEngineTable> from;
  ComPtr<qe::IEngineTable> to;
  if (const HRESULT result = GetLinkFromTable(link, from); result != S_OK) return result;
  if (const HRESULT result = GetLinkToTable(link, to); result != S_OK) return result;
  fromTable = GetTableName(from.get());
  toTable = GetTableName(to.get());
  return S_OK;
}

HRESULT CreateHostLink(qe::IColumn* from, qe::IColumn* to, qe::JoinKind kind,
                       qe::Comparison comparison, qe::IEngine& factory, ComPtr<qe::ILink>& link) {
  if (!from || !to) return S_FALSE;
  if (kind == qe::JoinKind::kUnspecified) kind = qe::JoinKind::kInner;
  if (comparison == qe::Comparison::kUnspecified) comparison = qe::Comparison::kEqual;

  HRESULT result = factory.CreateLink(link.Receive());
  if (SUCCEEDED(result)) result = link->SetFromColumn(from);
  if (SUCCEEDED(result)) result = link->SetToColumn(to);
  if (SUCCEEDED(result)) result = link->SetComparison(comparison);
  if (SUCCEEDED(result)) result = link->SetJoinKind(kind);
  return FAILED(result) ? result : S_OK;
}

}  // namespace tsdb
