#include "query_engine/sqlite/from_clause.h"

#include <optional>

#include "query_engine/objects/method.h"
#include "query_engine/sqlite/sql_text.h"

namespace tsdb::qe {
namespace {

const char* OperatorSql(Comparison comparison) {
  switch (comparison) {
    case Comparison::kEqual: return " = ";
    case Comparison::kNotEqual: return " <> ";
    case Comparison::kLess: return " < ";
    case Comparison::kLessOrEqual: return " <= ";
    case Comparison::kGreater: return " > ";
    case Comparison::kGreaterOrEqual: return " >= ";
    default: throw EngineError(E_INVALIDARG, u"A link has an unknown comparison.");
  }
}

std::string LinkSql(const QueryLink& link) {
  return ComparableSql(link.from) + OperatorSql(link.comparison) + ComparableSql(link.to);
}

// Whether the link keeps the unmatched rows of `table`, which is one of its ends.
bool KeepsUnmatched(const QueryLink& link, std::size_t table) {
  switch (link.kind) {
    case JoinKind::kInner: return false;
    case JoinKind::kLeftOuter: return table == link.from.table;
    case JoinKind::kRightOuter: return table == link.to.table;
    case JoinKind::kFullOuter: return true;
    default: throw EngineError(E_INVALIDARG, u"A link has an unknown join kind.");
  }
}

const char* JoinSql(bool keepsJoined, bool keepsAdded) {
  if (keepsJoined) return keepsAdded ? " FULL JOIN " : " LEFT JOIN ";
  return keepsAdded ? " RIGHT JOIN " : " JOIN ";
}

// Joins one table after another, each with all its links to the tables before it.
class Joiner {
 public:
  Joiner(const Query& query, std::span<const std::string> sources)
      : links_(query.links), sources_(sources), joined_(sources.size()) {}

  bool IsJoined(std::size_t table) const { return joined_[table]; }

  // The table and all that links connect it to. Joined tables go in parentheses, so that one
  // group's outer joins cannot reach into the groups before it; a table alone goes without, since
  // SQLite forgets the alias of a lone table in parentheses that is not the first.
  std::string JoinGroup(std::size_t first) {
    std::string sql = Take(first);
    bool joins = false;
    while (const std::optional<std::size_t> next = NextTable()) {
      sql += JoinTable(*next);
      joins = true;
    }
    return joins ? '(' + sql + ')' : sql;
  }

 private:
  std::string Take(std::size_t table) {
    joined_[table] = true;
    return sources_[table] + " AS " + TableAlias(table);
  }

  // The far end of the first link that leads out of the joined tables.
  std::optional<std::size_t> NextTable() const {
    for (const QueryLink& link : links_) {
      if (IsJoined(link.from.table) == IsJoined(link.to.table)) continue;
      return IsJoined(link.from.table) ? link.to.table : link.from.table;
    }
    return std::nullopt;
  }

  // Unmatched rows stay only where every one of the links keeps them.
  std::string JoinTable(std::size_t table) {
    std::vector<std::string> tests;
    bool keepsJoined = true;
    bool keepsAdded = true;
    for (const QueryLink& link : links_) {
      if (link.from.table != table && link.to.table != table) continue;
      const std::size_t other = link.from.table == table ? link.to.table : link.from.table;
      if (!IsJoined(other)) continue;
      tests.push_back(LinkSql(link));
      keepsJoined &= KeepsUnmatched(link, other);
      keepsAdded &= KeepsUnmatched(link, table);
    }
    return JoinSql(keepsJoined, keepsAdded) + Take(table) + " ON " + Join(tests, " AND ");
  }

  std::span<const QueryLink> links_;
  std::span<const std::string> sources_;
  std::vector<bool> joined_;
};

}  // namespace

FromClause BuildFromClause(const Query& query, std::span<const std::string> sources) {
  Joiner joiner(query, sources);
  std::vector<std::string> groups;
  for (std::size_t table = 0; table < sources.size(); ++table) {
    if (!joiner.IsJoined(table)) groups.push_back(joiner.JoinGroup(table));
  }

  FromClause clause = {Join(groups, ", ")};
  for (const QueryLink& link : query.links) {
    if (link.from.table == link.to.table) clause.restrictions.push_back(LinkSql(link));
  }
  return clause;
}

}  // namespace tsdb::qe
