// The query engine's view of a table, and that view of a dictionary's table.
#pragma once

#include <memory>
#include <vector>

#include "dictionary/model/table_in_dictionary.h"
#include "query/adapters/db_field_in_table.h"
#include "query/adapters/watched.h"

namespace tsdb {

using DBFieldList = std::vector<std::unique_ptr<DBFieldInTable>>;

// One adapter for each of the table's fields; none for a table that cannot be opened.
void AppendDatabaseFields(TableInDictionary& table, DBFieldList& fields);

class DBTableInDatabase : public CKObject {
 public:
  virtual bool IsFileTable() const { return false; }
  virtual bool IsDictTable() const { return false; }

  virtual KStringW GetName() const = 0;
  virtual KStringW GetDisplayName() const = 0;

  [[nodiscard]] virtual bool Open() = 0;
  virtual void Close() = 0;
  virtual void AppendFields(DBFieldList& fields) = 0;
};

// Without a table, or once that is deleted, every answer is empty or false. A copy watches the
// same table.
class DBTableInDatabaseImpl final : public DBTableInDatabase {
 public:
  explicit DBTableInDatabaseImpl(TableInDictionary* table) : table_(table) {}

  bool IsFileTable() const override { return table_ && table_->IsFileTable(); }
  bool IsDictTable() const override { return table_ && table_->IsDictTable(); }

  KStringW GetName() const override;
  KStringW GetDisplayName() const override;

  [[nodiscard]] bool Open() override { return table_ && table_->Open(); }
  void Close() override;
  void AppendFields(DBFieldList& fields) override;

 private:
  Watched<TableInDictionary> table_;
};

}  // namespace tsdb
