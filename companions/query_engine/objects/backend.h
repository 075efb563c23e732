// What the engine's objects need of the store behind them. Failures are thrown as EngineError.
#pragma once

#include <span>
#include <string>

#include "query_engine/objects/query.h"

namespace tsdb::qe {

// One that a logon has reached. A database of a file table has no server and no name.
struct Database {
  std::u16string server;
  std::u16string name;
  std::u16string file;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Returns only if the file can be read as a database.
  virtual void CheckFile(const std::u16string& file) = 0;

  virtual Rows Run(const Query& query, std::span<const Database> connected) = 0;
};

}  // namespace tsdb::qe
