/*
 * Answers a query over SQLite files with a single SELECT. Each table is first resolved to a schema
 * and a table name, which attaches its file; then the statement is built and prepared, the
 * filter's values are bound, and the rows are read. The order matters: SQLite must know the
 * schemas when it prepares the text, and BuildSelect fills the parameter list that Run binds
 * afterwards. The backend object has no state of its own, as each call works on its own
 * Connection.
 */
#include "query_engine/sqlite/sqlite_backend.h"

#include "query_engine/objects/method.h"
#include "query_engine/objects/names.h"
#include "query_engine/sqlite/from_clause.h"
#include "query_engine/sqlite/sql_text.h"
#include "query_engine/sqlite/where_clause.h"

namespace tsdb::qe {
namespace {

// The size test must come before the index. With the qualifier "main", "main.orders" has its dot
// at text[4], while "mainly.orders" has an "l" there and fails.
bool HasQualifier(std::u16string_view text, std::u16string_view qualifier) {
  return !qualifier.empty() && text.size() > qualifier.size() && text[qualifier.size()] == u'.' &&
         SameName(text.substr(0, qualifier.size()), qualifier);
}

// Without a separator find_last_of answers npos, and npos + 1 is 0, so the whole path is the name.
// Only the last dot ends the stem: "data/orders.old.sqlite" gives "orders.old".
std::u16string_view FileStem(std::u16string_view path) {
  const std::u16string_view name = path.substr(path.find_last_of(u"\\/:") + 1);
  return name.substr(0, name.rfind(u'.'));
}

// The databases of the table's server; first the one that its name is qualified with.
std::vector<Database> Candidates(const TableName& table, std::span<const Database> connected) {
  std::vector<Database> candidates;
  for (const Database& database : connected) {
    if (!HasQualifier(table.path, database.server)) continue;
    const bool isNamed = HasQualifier(table.name, database.name);
    candidates.insert(isNamed ? candidates.begin() : candidates.end(), database);
  }
  return candidates;
}

// Attaches the table's file and answers the table's SQL name.
std::string Resolve(Connection& connection, const TableName& table,
                    std::span<const Database> connected) {
  const std::vector<Database> candidates = Candidates(table, connected);
  for (const Database& database : candidates) {
    const std::string schema = connection.Attach(database.file);
    if (connection.HasTable(schema, table.shortName)) return schema + '.' + Quote(table.shortName);
  }
  try {
    return connection.Attach(table.path) + '.' + Quote(FileStem(table.path));
  } catch (const EngineError&) {
    // Once the path has matched a server, failing to open it as a file only means that the table
    // was not found; otherwise the error from attaching says more.
    if (candidates.empty()) throw;
    throw EngineError(kTableNotFound, u"no such table: " + table.name);
  }
}

std::string BuildSelect(const Query& query, std::span<const std::string> sources,
                        std::vector<const VARIANT*>& parameters) {
  std::vector<std::string> columns;
  for (const QueryColumn& column : query.columns) {
    columns.push_back(Readable(ColumnSql(column), column.type));
  }
  FromClause from = BuildFromClause(query, sources);
  from.restrictions.push_back(BuildWhereClause(query.filter, parameters));

  // A query without columns still needs an expression to select, and ReadRows still counts its
  // rows.
  std::string sql = "SELECT " + Join(columns, ", ", "NULL");
  if (!from.tables.empty()) sql += " FROM " + from.tables;
  return sql + " WHERE " + Join(from.restrictions, " AND ");
}

Rows ReadRows(const Statement& select, std::span<const QueryColumn> columns) {
  Rows rows;
  for (; select.Step(); ++rows.count) {
    int index = 0;
    for (const QueryColumn& column : columns) {
      // The values lie row after row in one list: with 3 columns, column 1 of row 2 is at 2 * 3 +
      // 1 = 7.
      rows.values.push_back(ReadValue(select, index++, column));
    }
  }
  return rows;
}

// Holds no file open between calls.
class SqliteBackend final : public Backend {
 public:
  void CheckFile(const std::u16string& file) override { Connection().Attach(file); }

  Rows Run(const Query& query, std::span<const Database> connected) override {
    Connection connection;
    std::vector<std::string> sources;
    for (const TableName& table : query.tables) {
      sources.push_back(Resolve(connection, table, connected));
    }

    std::vector<const VARIANT*> parameters;
    // Declared after the connection, the statement is finalized before it; sqlite3_close refuses
    // to close while a statement remains.
    const Statement select = connection.Prepare(BuildSelect(query, sources, parameters));
    int number = 0;
    for (const VARIANT* parameter : parameters) BindValue(select, ++number, *parameter);
    return ReadRows(select, query.columns);
  }
};

}  // namespace

std::shared_ptr<Backend> MakeSqliteBackend() { return std::make_shared<SqliteBackend>(); }

}  // namespace tsdb::qe
