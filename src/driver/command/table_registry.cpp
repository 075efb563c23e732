#include "driver/command/table_registry.h"

#include "dictionary/model/dict_view.h"
#include "dictionary/model/safe_identifier.h"
#include "dictionary/physical/physical_table.h"
#include "foundation/text/compare.h"
#include "foundation/text/path.h"
#include "query/joins/engine_access.h"

namespace tsdb {
namespace {

// The one kind of table, source and column that a dictionary declares.
constexpr LONG kOrdinaryKind = 1;
constexpr LONG kNoAttributes = 0;

KStringW EngineNameOf(const PhysicalTable& table) {
  const LocationInfo& location = table.GetLocation();
  const bool hasFolder =
      !location.GetAbsoluteLocation().empty() || !location.GetRelativeLocation().empty();
  const KStringW name = hasFolder ? location.GetFileStem() : location.GetFileName();
  return name.empty() ? table.GetAlias() : name;
}

// A column that is not found only drops its link, which would change the records.
void RequireAnswer(HRESULT result) {
  if (FAILED(result)) throw ComError(E_FAIL);
}

bool HasText(qe::IEngineTable& table, HRESULT (WINAPI qe::IEngineTable::*getter)(BSTR*),
             std::u16string_view expected) {
  Bstr text;
  RequireAnswer((table.*getter)(text.Receive()));
  return CKCompare(text.view(), expected) == 0;
}

struct EngineTableNames {
  explicit EngineTableNames(const PhysicalTable& table)
      : name(EngineNameOf(table)), alias(MakeSafeIdentifier(table.GetAlias())) {}

  // "Orders" of "sales.dbo.Orders".
  KStringW ShortName() const { return name.view().substr(name.view().rfind(u'.') + 1); }

  bool Match(qe::IEngineTable& table) const {
    return HasText(table, &qe::IEngineTable::GetName, name) &&
           HasText(table, &qe::IEngineTable::GetAlias, alias);
  }

  KStringW name;
  KStringW alias;
};

ComPtr<qe::IEngineTable> DeclareTable(qe::ILogon& logon, const PhysicalTable& table) {
  const EngineTableNames names(table);
  ComPtr<qe::IEngineTable> declared;
  ThrowIfFailed(logon.AddTable(names.ShortName().c_str(), table.GetFullPath().c_str(),
                               names.name.c_str(), names.alias.c_str(), kOrdinaryKind,
                               kOrdinaryKind, declared.Receive()));
  for (const auto& field : table.GetFieldList()) {
    DriverFieldRecord description;
    field->DescribeToDriver(description);
    ComPtr<qe::IColumn> column;
    ThrowIfFailed(declared->AddColumn(field->GetName().c_str(), field->GetQualifiedName().c_str(),
                                      description.valueType, kOrdinaryKind, description.byteLength,
                                      kNoAttributes, column.Receive()));
  }
  return declared;
}

}  // namespace

bool BuildEngineTables(const LogonList& logons, EngineTableList& tables,
                       const DictView& defaultView) try {
  for (const auto& dictTable : defaultView.GetTableList()) {
    PhysicalTable* table = dictTable->GetPhysicalTable();
    if (!table) continue;
    const ScopedLoad loaded(*table);
    if (!loaded) return false;
    for (const ComPtr<qe::ILogon>& logon : logons) {
      if (!NeedsLogon(*logon)) tables.push_back(DeclareTable(*logon, *table));
    }
  }
  return defaultView.GetTableCount() > 0;
} catch (const ComError&) {
  return false;
}

ComPtr<qe::IColumn> FindEngineColumn(const EngineTableList& tables, const PhysicalField* field) {
  if (!field) return nullptr;
  const EngineTableNames names(field->GetTable());
  for (const ComPtr<qe::IEngineTable>& table : tables) {
    if (!names.Match(*table)) continue;

    ComPtr<qe::ICollection> columns;
    RequireAnswer(table->GetColumns(columns.Receive()));
    // Every field of the table has been declared.
    ComPtr<qe::IColumn> column;
    RequireAnswer(GetItemNamed(*columns, field->GetName(), column));
    return column;
  }
  return nullptr;
}

}  // namespace tsdb
