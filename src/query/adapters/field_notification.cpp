#include "query/adapters/field_notification.h"

#include "query/database/database.h"

namespace tsdb {

void QENotifyFieldsOfTable(Database& database, const QETableRecord& table) {
  // A copy, since the callback may drop fields.
  const auto chain = database.GetFieldChain();
  for (const auto& field : chain) {
    if (!field || !field->storage || !table.alias) continue;
    if (!QENameMatches(field->storage->tableAlias, *table.alias, NameMatch::kExact)) continue;

    const DBFieldDescription description = {
        QECopyString(field->name), QECopyString(field->tableName), field->valueType, field->length};
    database.NotifyFieldChange(database.FindDatabaseField(field, Database::IfMissing::kNothing),
                               &description, nullptr);
  }
}

}  // namespace tsdb
