#include "query_engine/sqlite/connection.h"

#include <algorithm>

#include "platform/system/native_path.h"
#include "platform/text/utf8.h"
#include "query_engine/objects/method.h"

namespace tsdb::qe {
namespace {

// A writer holds its lock only briefly.
constexpr int kBusyTimeoutMilliseconds = 5000;

HRESULT ToHResult(int result, std::string_view text) {
  if (result == SQLITE_NOMEM) return E_OUTOFMEMORY;
  if (result == SQLITE_CANTOPEN || result == SQLITE_NOTADB) return kDatabaseNotFound;
  if (text.starts_with("no such table")) return kTableNotFound;
  if (text.starts_with("no such column")) return kColumnNotFound;
  return kQueryFailed;
}

void CheckResult(sqlite3* connection, int result) {
  if (result == SQLITE_OK) return;
  const std::string_view text = sqlite3_errmsg(connection);
  throw EngineError(ToHResult(result, text), FromUtf8(text));
}

// Led by a folder, no path can be taken for a URI or for ":memory:".
std::string FileName(std::u16string_view file) {
  const std::string path = NativePath(file);
  return path.starts_with('/') ? path : "./" + path;
}

}  // namespace

std::string Quote(std::u16string_view name) {
  std::string quoted = "\"";
  for (const char c : ToUtf8(name)) quoted.append(c == '"' ? 2 : 1, c);
  return quoted + '"';
}

Statement::Statement(sqlite3* connection, const std::string& sql) {
  sqlite3_stmt* prepared = nullptr;
  CheckResult(connection, sqlite3_prepare_v2(connection, sql.c_str(), -1, &prepared, nullptr));
  statement_.reset(prepared);
}

void Statement::Check(int result) const { CheckResult(sqlite3_db_handle(get()), result); }

void Statement::BindText(int parameter, std::string_view text) const {
  Check(sqlite3_bind_text64(get(), parameter, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

bool Statement::Step() const {
  const int result = sqlite3_step(get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
  return result == SQLITE_ROW;
}

Connection::Connection() {
  // Attached files inherit these flags.
  constexpr int kFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(":memory:", &opened, kFlags, nullptr);
  connection_.reset(opened);
  CheckResult(opened, result);

  // Or else a column that does not exist would read as its own name.
  CheckResult(opened, sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr));
  CheckResult(opened, sqlite3_db_config(opened, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr));
  CheckResult(opened, sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds));
}

std::string Connection::Attach(std::u16string_view file) {
  std::string name = FileName(file);
  const auto known = std::find(attached_.begin(), attached_.end(), name);
  const std::string schema = "file" + std::to_string(known - attached_.begin());
  if (known != attached_.end()) return schema;

  const Statement attach = Prepare("ATTACH ?1 AS " + schema);
  attach.BindText(1, name);
  attach.Step();
  attached_.push_back(std::move(name));
  return schema;
}

bool Connection::HasTable(const std::string& schema, std::u16string_view table) const {
  const Statement find = Prepare("SELECT 1 FROM " + schema +
                                 ".sqlite_schema WHERE type IN ('table', 'view')"
                                 " AND name = ?1 COLLATE NOCASE");
  find.BindText(1, ToUtf8(table));
  return find.Step();
}

}  // namespace tsdb::qe
