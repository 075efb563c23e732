#pragma once

#include "query/catalogue/table_record.h"

namespace tsdb {

class Database;

// Describes to the field-change callback each field of the chain that the table stores.
void QENotifyFieldsOfTable(Database& database, const QETableRecord& table);

}  // namespace tsdb
