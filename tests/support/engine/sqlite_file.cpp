/*
 * Opens a database file, runs a script on it and turns an SQLite error into an exception.
 */
#include "support/engine/sqlite_file.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "platform/system/native_path.h"

namespace tsdb {

void WriteSqliteFile(std::u16string_view path, const char* script) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(NativePath(path).c_str(), &opened);
  // SQLite can hand back a handle even when opening fails, so it is owned before the result is
  // checked.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
  if (result != SQLITE_OK || sqlite3_exec(opened, script, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(opened));
  }
}

}  // namespace tsdb
