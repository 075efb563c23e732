#include "query_engine/objects/query_reader.h"

#include <algorithm>

#include "platform/automation/safe_array.h"
#include "query_engine/objects/collection.h"

namespace tsdb::qe {
namespace {

// Conditions could form a circle.
constexpr int kDeepestNesting = 256;

void CheckDepth(int depth) {
  if (depth > kDeepestNesting) throw EngineError(kQueryFailed, u"The filter is nested too deeply.");
}

// Gathers the tables as it meets their columns.
class QueryReader {
 public:
  explicit QueryReader(std::vector<TableName>& tables) : tables_(tables) {}

  QueryColumn ReadColumn(IColumn& column) {
    return {IndexOfTable(*Read(*Require<IStoredColumn>(&column), &IStoredColumn::GetTable)),
            Read(column, &IColumn::GetName), Read(column, &IColumn::GetQualifiedName),
            Read(column, &IColumn::GetType), Read(column, &IColumn::GetLength)};
  }

  QueryLink ReadLink(ILink& link) {
    return {ReadColumn(*Read(link, &ILink::GetFromColumn)),
            ReadColumn(*Read(link, &ILink::GetToColumn)), Read(link, &ILink::GetJoinKind),
            Read(link, &ILink::GetComparison)};
  }

  Filter ReadFilter(ICondition& condition, int depth) {
    CheckDepth(depth);
    Filter filter;
    filter.kind = Read(condition, &ICondition::GetKind);
    if (filter.kind != ConditionKind::kComparison) {
      for (const auto& child : ItemsOf<ICondition>(*Read(condition, &ICondition::GetChildren))) {
        filter.children.push_back(ReadFilter(*child, depth + 1));
      }
      return filter;
    }

    filter.op = Read(condition, &ICondition::GetOperator);
    if (filter.op == kDbOperatorAny) return filter;
    filter.column = ReadColumn(*Read(condition, &ICondition::GetColumn));
    if (filter.op != kDbOperatorIsNull) {
      ReadOperands(Read(condition, &ICondition::GetValue), filter.operands, depth);
    }
    return filter;
  }

 private:
  std::size_t IndexOfTable(IEngineTable& table) {
    const TableName name = {
        Read(table, &IEngineTable::GetShortName), Read(table, &IEngineTable::GetPath),
        Read(table, &IEngineTable::GetName), Read(table, &IEngineTable::GetAlias)};
    const auto index =
        static_cast<std::size_t>(std::find(tables_.begin(), tables_.end(), name) - tables_.begin());
    if (index == tables_.size()) tables_.push_back(name);
    return index;
  }

  void ReadOperands(const VARIANT& value, std::vector<Operand>& operands, int depth) {
    CheckDepth(depth);
    if (value.vt == (VT_ARRAY | VT_VARIANT)) {
      for (const VARIANT& element : SafeArrayElements<const VARIANT>(value.parray)) {
        ReadOperands(element, operands, depth + 1);
      }
    } else if (value.vt != VT_DISPATCH && value.vt != VT_UNKNOWN) {
      operands.emplace_back(Variant(value));
    } else if (const auto range = QueryAs<IRange>(value.punkVal)) {
      operands.emplace_back(ReadRange(*range));
    } else {
      operands.emplace_back(ReadColumn(*Require<IColumn>(value.punkVal)));
    }
  }

  static QueryRange ReadRange(IRange& range) {
    return {Read(range, &IRange::GetLower), Read(range, &IRange::GetUpper),
            Read(range, &IRange::GetLowerIncluded) != 0,
            Read(range, &IRange::GetUpperIncluded) != 0};
  }

  std::vector<TableName>& tables_;
};

}  // namespace

Query ReadQuery(ICollection& columns, ICollection& links, ICondition* filter) {
  Query query;
  QueryReader reader(query.tables);
  for (const auto& link : ItemsOf<ILink>(links)) query.links.push_back(reader.ReadLink(*link));
  for (const auto& column : ItemsOf<IColumn>(columns)) {
    query.columns.push_back(reader.ReadColumn(*column));
  }
  if (filter) query.filter = reader.ReadFilter(*filter, 0);
  return query;
}

}  // namespace tsdb::qe
