#include "driver/command/command_builder.h"

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dict_formula_field.h"
#include "dictionary/model/dict_view.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "driver/catalogue/field_lookup.h"
#include "driver/command/command_links.h"
#include "driver/command/selection.h"
#include "driver/records/record.h"

namespace tsdb {
namespace {

bool AddColumn(DictField& field, const EngineTableList& tables, qe::ICollection& columns) {
  const ComPtr<qe::IColumn> column = FindEngineColumn(tables, PhysicalFieldOf(field));
  if (!column) return false;
  ThrowIfFailed(columns.Add(column.get()));
  return true;
}

// The driver computes a formula itself, so the engine is asked only for the columns that it reads.
bool AddColumnsOf(DictField& field, const EngineTableList& tables, qe::ICollection& columns) {
  if (!field.IsFormulaField()) return AddColumn(field, tables, columns);

  const DictFormulaField* formula = field.AsFormulaField()->FindCompiledFormula();
  if (!formula) return false;
  for (DictField* input : formula->GetReferencedFields()) {
    if (!AddColumn(*input, tables, columns)) return false;
  }
  return true;
}

}  // namespace

bool FillCommand(qe::ICommand& command, const DbCommandInfo& description, const DictView& view,
                 qe::IEngine& engine, const LogonList& logons, EngineTableList& tables) {
  if (!BuildEngineTables(logons, tables, view.GetDictionary().GetDefaultView())) return false;

  ComPtr<qe::ICollection> links;
  ThrowIfFailed(command.GetLinks(links.Receive()));
  if (!AddEngineLinks(view, tables, engine, *links)) return false;
  OrderEngineLinks(logons, *links);

  ComPtr<qe::ICollection> columns;
  ThrowIfFailed(command.GetColumns(columns.Receive()));
  for (const DbFieldInfo* reference : Entries(description.fieldCount, description.fields)) {
    DictField* field = reference ? FindReferencedField(view, *reference) : nullptr;
    if (!field || !AddColumnsOf(*field, tables, *columns)) return false;
  }

  // The host applies its selection again, so a command without the filter is only slower.
  if (description.selection) {
    if (const auto filter = BuildEngineCondition(*description.selection, view, tables, engine)) {
      command.SetFilter(filter.get());
    }
  }
  return true;
}

}  // namespace tsdb
