// A command as plain data: what a back end is asked to run.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/automation/variant.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb::qe {

// As ILogon::AddTable was told.
struct TableName {
  std::u16string shortName;
  std::u16string path;
  std::u16string name;
  std::u16string alias;

  bool operator==(const TableName&) const = default;
};

struct QueryColumn {
  std::size_t table = 0;  // in Query::tables
  std::u16string name;
  std::u16string qualifiedName;
  DbValueType type = kDbUnset;
  ULONG length = 0;
};

struct QueryLink {
  QueryColumn from;
  QueryColumn to;
  JoinKind kind = JoinKind::kInner;
  Comparison comparison = Comparison::kEqual;
};

struct QueryRange {
  Variant lower;
  Variant upper;
  bool lowerIncluded = true;
  bool upperIncluded = true;
};

using Operand = std::variant<Variant, QueryColumn, QueryRange>;

struct Filter {
  ConditionKind kind = ConditionKind::kAnd;
  std::vector<Filter> children;

  // Of a comparison. A value that is no list is a list of one.
  QueryColumn column;
  DbConditionOperator op = kDbOperatorAny;
  std::vector<Operand> operands;
};

struct Query {
  std::vector<TableName> tables;
  std::vector<QueryColumn> columns;
  std::vector<QueryLink> links;
  Filter filter;
};

// The whole result, so that a record set moves anywhere at once.
struct Rows {
  std::size_t count = 0;
  // Row by row, one for each of the query's columns. A vector would move millions as it grew.
  std::deque<Variant> values;
};

}  // namespace tsdb::qe
