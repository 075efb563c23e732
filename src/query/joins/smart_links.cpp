#include "query/joins/smart_links.h"

#include <algorithm>
#include <optional>

#include "query/joins/capabilities.h"
#include "query/joins/engine_access.h"
#include "query/joins/engine_links.h"
#include "query/joins/engine_tables.h"

namespace tsdb {
namespace {

using Columns = std::vector<ComPtr<qe::IColumn>>;

struct FieldName {
  bool operator==(const FieldName&) const = default;

  KStringW table;
  KStringW field;
};

// None when the field names no table.
std::optional<FieldName> NameOf(qe::IColumn* field) {
  ComPtr<qe::IEngineTable> table;
  if (GetFieldTable(field, table) != S_OK) return std::nullopt;
  return FieldName{GetTableName(table.get()), GetFieldName(field)};
}

// Two ends that are sought, of which a missing one is any.
template <typename Name>
struct Ends {
  bool Are(const Name& from, const Name& to) const { return (!a || a == from) && (!b || b == to); }

  std::optional<Name> a;
  std::optional<Name> b;
};

HRESULT GetFieldLogon(qe::IColumn* field, ComPtr<qe::ILogon>& logon) {
  ComPtr<qe::IEngineTable> table;
  const HRESULT result = GetFieldTable(field, table);
  return FAILED(result) ? result : GetTableConnection(table.get(), logon);
}

HRESULT AreLinksReadOnly(qe::IColumn* a, qe::IColumn* b, bool& readOnly) {
  ComPtr<qe::ILogon> first;
  ComPtr<qe::ILogon> second;
  if (const HRESULT result = GetFieldLogon(a, first); FAILED(result)) return result;
  if (const HRESULT result = GetFieldLogon(b, second); FAILED(result)) return result;
  if (!SameComObject(first.get(), second.get())) return S_OK;
  return GetLinksAreReadOnly(first.get(), readOnly);
}

// Of a table or an index.
template <typename Owner>
HRESULT CollectColumns(Owner* owner, Columns& columns) {
  if (!owner) return S_FALSE;
  ComPtr<qe::ICollection> collection;
  if (const HRESULT result = owner->GetColumns(collection.Receive()); FAILED(result)) return result;
  return ForEachItem<qe::IColumn>(*collection, [&](const ComPtr<qe::IColumn>& column) {
    columns.push_back(column);
    return S_OK;
  });
}

// The columns of a table by name. Asking the engine for a name would not do: it fails for one that
// it does not know, and here that is the usual case.
class Namesakes {
 public:
  HRESULT Load(qe::IEngineTable* table) {
    const HRESULT result = CollectColumns(table, columns_);
    for (const auto& column : columns_) names_.push_back(GetFieldName(column.get()));
    return result;
  }

  // Null when there is none.
  qe::IColumn* Of(const ComPtr<qe::IColumn>& column) const {
    const auto found = std::find(names_.begin(), names_.end(), GetFieldName(column.get()));
    if (found == names_.end()) return nullptr;
    return columns_[static_cast<std::size_t>(found - names_.begin())].get();
  }

 private:
  Columns columns_;
  std::vector<KStringW> names_;
};

// S_FALSE when no link is made.
HRESULT AppendSmartLink(qe::IColumn* from, qe::IColumn* to, qe::IEngine& factory,
                        EngineLinks& links) {
  if (!from || !to) return S_FALSE;
  ComPtr<qe::ILink> link;
  const HRESULT result = SmartLinkFields(from, to, factory, links, link);
  if (FAILED(result)) return result;
  if (!link) return S_FALSE;
  links.push_back(std::move(link));
  return S_OK;
}

HRESULT LinkKey(const Namesakes& from, qe::IIndex* index, qe::IEngine& factory, EngineLinks& links,
                bool& linked) {
  Columns key;
  if (const HRESULT result = CollectColumns(index, key); FAILED(result)) return result;
  for (const auto& column : key) {
    const HRESULT result = AppendSmartLink(from.Of(column), column.get(), factory, links);
    if (result != S_OK) return result;
    linked = true;
  }
  return S_OK;
}

HRESULT SmartLinkByName(qe::IEngineTable* from, qe::IEngineTable* to, qe::IEngine& factory,
                        EngineLinks& links, bool& linked) {
  Columns columns;
  Namesakes namesakes;
  if (const HRESULT result = CollectLinkableFields(from, columns); FAILED(result)) return result;
  if (const HRESULT result = namesakes.Load(to); FAILED(result)) return result;
  for (const auto& column : columns) {
    const HRESULT result = AppendSmartLink(column.get(), namesakes.Of(column), factory, links);
    if (FAILED(result)) return result;
    if (result == S_OK) linked = true;
  }
  return S_OK;
}

}  // namespace

bool IsFieldPairLinked(qe::IColumn* a, qe::IColumn* b, EngineLinkSpan links) {
  const Ends<FieldName> sought = {NameOf(a), NameOf(b)};
  if ((!a && !b) || (a && !sought.a) || (b && !sought.b)) return false;

  return std::any_of(links.begin(), links.end(), [&](const ComPtr<qe::ILink>& link) {
    ComPtr<qe::IColumn> fromField;
    ComPtr<qe::IColumn> toField;
    if (!link || FAILED(link->GetFromColumn(fromField.Receive())) ||
        FAILED(link->GetToColumn(toField.Receive()))) {
      return false;
    }
    const std::optional<FieldName> from = NameOf(fromField.get());
    const std::optional<FieldName> to = NameOf(toField.get());
    return from && to && (sought.Are(*from, *to) || sought.Are(*to, *from));
  });
}

bool AreTablesLinkedByName(qe::IEngineTable* a, qe::IEngineTable* b, LinkDirection direction,
                           EngineLinkSpan links) {
  if (!a && !b) return false;
  Ends<KStringW> sought;
  if (a) sought.a = GetTableName(a);
  if (b) sought.b = GetTableName(b);

  return std::any_of(links.begin(), links.end(), [&](const ComPtr<qe::ILink>& link) {
    KStringW from;
    KStringW to;
    if (GetLinkTableNames(link.get(), from, to) != S_OK) return false;
    return sought.Are(from, to) || (direction == LinkDirection::kEither && sought.Are(to, from));
  });
}

HRESULT SmartLinkFields(qe::IColumn* from, qe::IColumn* to, qe::IEngine& factory,
                        EngineLinkSpan links, ComPtr<qe::ILink>& link) {
  link.reset();
  bool readOnly = false;
  if (const HRESULT result = AreLinksReadOnly(from, to, readOnly); FAILED(result)) return result;
  if (readOnly || GetFieldValueType(from) != GetFieldValueType(to) ||
      IsFieldPairLinked(from, to, links)) {
    return S_OK;
  }
  return CreateHostLink(from, to, qe::JoinKind::kInner, qe::Comparison::kEqual, factory, link);
}

HRESULT SmartLinkByIndex(qe::IEngineTable* from, qe::IEngineTable* to, qe::IEngine& factory,
                         EngineLinks& links, bool& linked) {
  linked = false;
  std::vector<ComPtr<qe::IIndex>> indexes;
  Namesakes namesakes;
  if (const HRESULT result = CollectTableIndexes(to, indexes); FAILED(result)) return result;
  if (const HRESULT result = namesakes.Load(from); FAILED(result)) return result;
  for (const auto& index : indexes) {
    const HRESULT result = LinkKey(namesakes, index.get(), factory, links, linked);
    if (FAILED(result)) return result;
  }
  return S_OK;
}

HRESULT LinkTables(qe::IEngineTable* a, qe::IEngineTable* b, EngineLinkSpan existingLinks,
                   SmartLinking method, qe::IEngine& factory, EngineLinks& newLinks, bool& linked) {
  linked = AreTablesLinkedByName(a, b, LinkDirection::kEither, existingLinks);
  if (linked || method == SmartLinking::kOff) return S_OK;

  if (method == SmartLinking::kByIndexThenName) {
    HRESULT result = SmartLinkByIndex(a, b, factory, newLinks, linked);
    if (SUCCEEDED(result) && !linked) result = SmartLinkByIndex(b, a, factory, newLinks, linked);
    if (FAILED(result) || linked) return result;
  }
  return SmartLinkByName(a, b, factory, newLinks, linked);
}

}  // namespace tsdb
