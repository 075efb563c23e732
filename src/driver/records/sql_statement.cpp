#include "driver/records/sql_statement.h"

namespace tsdb {

DbResultCode DbSqlStatement::BuildText(KStringW& text, bool lineBreaks) const {
  const std::u16string_view lineBreak = lineBreaks ? u"\r\n" : u"";
  if (HasWholeText()) {
    text = lineBreak + wholeText;
    return kDbOk;
  }
  if (clauses.front().empty()) return kDbInvalidArgument;

  text.Clear();
  for (std::size_t i = 0; i < kClauseCount; ++i) {
    if (!clauses[i].empty()) text.Append(lineBreak).AppendText(keywords[i]).Append(clauses[i]);
  }
  return kDbOk;
}

}  // namespace tsdb
