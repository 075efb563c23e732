// The process's list of live Database objects. It is not locked.
#pragma once

#include <cstddef>

namespace tsdb {

class Database;

class OpenedDatabaseList {
 public:
  // Brackets one load or save. Declare it before the owner of any Database.
  class Scope {
   public:
    Scope() { Initialize(); }
    ~Scope() { Terminate(); }

    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // Calls do not nest: one Terminate ends the list, and deletes what it still holds, last first.
  static void Initialize() noexcept;
  static void Terminate() noexcept;

  // For a Database's own constructor and destructor. Both do nothing while there is no list.
  static void Add(Database& database);
  static void Remove(const Database& database) noexcept;

  static std::size_t GetCount();
  // Null past the end.
  static Database* GetAt(std::size_t index);
};

}  // namespace tsdb
