// SQLite as its own users would call it, without locks since there is one thread.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

#include "workload.h"

namespace tsdb::bench {

using SqliteDatabase = std::shared_ptr<sqlite3>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

inline SqliteDatabase OpenSqlite(const std::string& file) {
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteDatabase database(opened, sqlite3_close_v2);
  Require(result == SQLITE_OK, "opening a database");
  return database;
}

inline SqliteStatement Prepare(const SqliteDatabase& database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Require(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) == SQLITE_OK, sql);
  return {statement, sqlite3_finalize};
}

// Texts stay in UTF-8, which is the cheapest for SQLite.
inline void AddColumn(Results& results, sqlite3_stmt* statement, int column, bool isText) {
  if (!isText) return results.Add(sqlite3_column_double(statement, column));
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  results.Add(std::string_view(text, sqlite3_column_bytes(statement, column)));
}

}  // namespace tsdb::bench
