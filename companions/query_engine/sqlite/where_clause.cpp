/*
 * Turns a filter tree into one SQL condition and collects the values it compares with. WhereWriter
 * walks the tree from Write, which joins AND and OR chains and passes comparisons to the writer
 * that suits their operator. Values go through Bind, which appends a pointer to the shared
 * parameter list and writes the matching numbered placeholder. The pointers lead into the filter,
 * so it must stay unchanged and alive until they have been bound.
 */
#include "query_engine/sqlite/where_clause.h"

#include "query_engine/objects/method.h"
#include "query_engine/sqlite/sql_text.h"

namespace tsdb::qe {
namespace {

// The neutral values of the chains: an AND without tests is true, an OR without tests false.
constexpr char kTrue[] = "1";
constexpr char kFalse[] = "0";

bool IsOpen(const VARIANT& bound) { return bound.vt == VT_EMPTY || bound.vt == VT_NULL; }

std::string Group(const std::string& test) { return '(' + test + ')'; }

std::string TestSql(const std::string& column, DbConditionOperator op, const std::string& value) {
  switch (op) {
    case kDbOperatorLess: return column + " < " + value;
    case kDbOperatorLessOrEqual: return column + " <= " + value;
    case kDbOperatorGreater: return column + " > " + value;
    case kDbOperatorGreaterOrEqual: return column + " >= " + value;
    // Unlike LIKE, instr knows no wildcards and minds case, so a "%" in the value stands for
    // itself.
    case kDbOperatorStartsWith: return "instr(" + column + ", " + value + ") = 1";
    // SQL sees a single backslash as the escape character, so \% in a pattern matches a percent
    // sign.
    case kDbOperatorLike: return column + " LIKE " + value + " ESCAPE '\\'";
    default: throw EngineError(E_INVALIDARG, u"A condition has an unknown operator.");
  }
}

class WhereWriter {
 public:
  explicit WhereWriter(std::vector<const VARIANT*>& parameters) : parameters_(parameters) {}

  // Safe to combine with AND or OR as it stands.
  std::string Write(const Filter& filter) {
    if (filter.kind == ConditionKind::kComparison) return WriteComparison(filter);
    if (filter.kind != ConditionKind::kAnd && filter.kind != ConditionKind::kOr) {
      throw EngineError(E_INVALIDARG, u"A condition is of an unknown kind.");
    }
    std::vector<std::string> tests;
    GatherTests(filter, tests);
    // AND binds more tightly than OR and needs no parentheses within one; an OR chain needs them
    // within an AND.
    return filter.kind == ConditionKind::kAnd ? Join(tests, " AND ", kTrue)
                                              : Group(Join(tests, " OR ", kFalse));
  }

 private:
  // Flattens a chain of one kind, because SQLite's parser takes only so many parentheses.
  void GatherTests(const Filter& filter, std::vector<std::string>& tests) {
    // For a AND (b AND (c OR d)) the inner AND adds b and "(c OR d)" to the same list, giving "a
    // AND b AND (c OR d)".
    for (const Filter& child : filter.children) {
      if (child.kind == filter.kind) {
        GatherTests(child, tests);
      } else {
        tests.push_back(Write(child));
      }
    }
  }

  std::string WriteComparison(const Filter& filter) {
    switch (filter.op) {
      case kDbOperatorAny: return kTrue;
      case kDbOperatorIsNull:
        // Readable keeps stored text that is no date as text, where Comparable would yield null
        // and let it pass for a missing value.
        return Group(Readable(ColumnSql(filter.column), filter.column.type) + " IS NULL");
      case kDbOperatorEqual:
      case kDbOperatorIn: return WriteMembership(filter);
      case kDbOperatorNotEqual:
      case kDbOperatorNotIn: return "NOT " + WriteMembership(filter);
      default: return WriteAnyMatch(filter);
    }
  }

  // Single values share one IN list, while ranges and columns get tests of their own. For the
  // operands 3, 10 to 20 and 5, the values take ?1 and ?4 and the range ?2 and ?3, yet the IN list
  // is written last. The placeholders must therefore be numbered, as their order in the text is
  // not that of the list.
  std::string WriteMembership(const Filter& filter) {
    const std::string column = ComparableSql(filter.column);
    std::vector<std::string> values;
    std::vector<std::string> tests;
    for (const Operand& operand : filter.operands) {
      if (const auto* range = std::get_if<QueryRange>(&operand)) {
        tests.push_back(WriteRange(column, *range, filter.column.type));
      } else if (const auto* other = std::get_if<QueryColumn>(&operand)) {
        tests.push_back(column + " = " + ComparableSql(*other));
      } else {
        values.push_back(WriteOperand(operand, filter.column.type));
      }
    }
    if (!values.empty()) tests.push_back(column + " IN " + Group(Join(values, ", ")));
    // An empty list matches nothing; on a null it stays null, so that its negation passes no null.
    return Group(Join(tests, " OR ", column + " <> " + column));
  }

  // One match is enough, so the operands' tests are joined with OR; a range among them throws in
  // WriteOperand.
  std::string WriteAnyMatch(const Filter& filter) {
    std::vector<std::string> tests;
    for (const Operand& operand : filter.operands) {
      const std::string value = WriteOperand(operand, filter.column.type);
      tests.push_back(TestSql(ComparableSql(filter.column), filter.op, value));
    }
    return Group(Join(tests, " OR ", kFalse));
  }

  std::string WriteRange(const std::string& column, const QueryRange& range, DbValueType type) {
    std::vector<std::string> tests;
    // An open bound adds neither a test nor a parameter: from 10, with no upper bound, becomes
    // "column >= ?1" if it is the first value.
    if (!IsOpen(range.lower)) {
      tests.push_back(column + (range.lowerIncluded ? " >= " : " > ") + Bind(range.lower, type));
    }
    if (!IsOpen(range.upper)) {
      tests.push_back(column + (range.upperIncluded ? " <= " : " < ") + Bind(range.upper, type));
    }
    // Open on both sides, it holds every value and, like any other range, no null.
    return Join(tests, " AND ", column + " = " + column);
  }

  std::string WriteOperand(const Operand& operand, DbValueType type) {
    if (const auto* value = std::get_if<Variant>(&operand)) return Bind(*value, type);
    // Another column is converted by its own type, a value by the type of the column it is
    // compared with.
    if (const auto* column = std::get_if<QueryColumn>(&operand)) return ComparableSql(*column);
    throw EngineError(E_INVALIDARG, u"A condition's operator takes no range.");
  }

  std::string Bind(const VARIANT& value, DbValueType type) {
    // The value is added before the size is read, so the first one becomes ?1. Only its address is
    // kept, so callers must pass the filter's own value and no local copy.
    parameters_.push_back(&value);
    return Comparable('?' + std::to_string(parameters_.size()), type);
  }

  std::vector<const VARIANT*>& parameters_;
};

}  // namespace

std::string BuildWhereClause(const Filter& filter, std::vector<const VARIANT*>& parameters) {
  return WhereWriter(parameters).Write(filter);
}

}  // namespace tsdb::qe
