#include "query/adapters/db_table_in_database.h"

namespace tsdb {

void AppendDatabaseFields(TableInDictionary& table, DBFieldList& fields) {
  const std::optional<std::vector<FieldInTable*>> list = table.GetFieldList();
  if (!list) return;
  for (FieldInTable* field : *list) fields.push_back(std::make_unique<DBFieldInTableImpl>(field));
}

KStringW DBTableInDatabaseImpl::GetName() const {
  return table_ ? table_->GetNameString() : KStringW();
}

KStringW DBTableInDatabaseImpl::GetDisplayName() const {
  return table_ ? table_->GetDisplayName() : KStringW();
}

void DBTableInDatabaseImpl::Close() {
  if (table_) table_->Close();
}

void DBTableInDatabaseImpl::AppendFields(DBFieldList& fields) {
  if (table_) AppendDatabaseFields(*table_, fields);
}

}  // namespace tsdb
