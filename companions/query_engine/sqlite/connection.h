// SQLite's connection and statement, owned. Failures are thrown as EngineError with SQLite's text.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace tsdb::qe {

// The name as an SQL identifier, whatever it contains.
std::string Quote(std::u16string_view name);

class Statement {
 public:
  Statement(sqlite3* connection, const std::string& sql);

  sqlite3_stmt* get() const { return statement_.get(); }

  // Throws unless `result`, of a call on this statement, is SQLITE_OK.
  void Check(int result) const;
  void BindText(int parameter, std::string_view text) const;

  // Whether there is another row.
  bool Step() const;

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };

  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

// An empty database to which files are attached. It neither writes nor creates any.
class Connection {
 public:
  Connection();

  Statement Prepare(const std::string& sql) const { return {connection_.get(), sql}; }

  // Answers the file's schema name. A file is attached only once.
  std::string Attach(std::u16string_view file);

  // A view counts as a table.
  bool HasTable(const std::string& schema, std::u16string_view table) const;

 private:
  struct Close {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  };

  std::unique_ptr<sqlite3, Close> connection_;
  std::vector<std::string> attached_;
};

}  // namespace tsdb::qe
