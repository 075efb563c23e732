// An SQL statement held clause by clause.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/text/kstring.h"
#include "tsdb/result_codes.h"

namespace tsdb {

enum class SqlClause { kSelect, kFrom, kWhere, kGroupBy, kHaving, kOrderBy, kExtra };

struct DbSqlStatement {
  static constexpr std::size_t kClauseCount = 7;

  KStringW& Clause(SqlClause clause) { return clauses[static_cast<std::size_t>(clause)]; }
  bool HasWholeText() const { return !wholeText.empty(); }

  // Each clause that is not empty, after its keyword and, with `lineBreaks`, on a line of its own.
  // kDbInvalidArgument without a select list.
  DbResultCode BuildText(KStringW& text, bool lineBreaks) const;

  std::uint32_t size = sizeof(DbSqlStatement);
  std::array<KStringW, kClauseCount> clauses;
  KStringW wholeText;  // takes the place of the clauses
  std::array<const char16_t*, kClauseCount> keywords = {
      u" SELECT ", u" FROM   ", u" WHERE  ", u" GROUP BY ", u" HAVING   ", u" ORDER BY ", u" "};
};

}  // namespace tsdb
