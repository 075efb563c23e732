#include <utility>
#include <vector>

#include "driver/catalogue/descriptions.h"
#include "driver/exports/guard.h"
#include "driver/logon/db_connection.h"
#include "tsdb/driver.h"

namespace tsdb {
namespace {

// The code that hosts know for a connection without a dictionary.
constexpr DbResultCode kDbNoDictionary = kDbOutOfMemory;

// Runs `fetch` on the connection's dictionary, and reports `failure` when it answers false.
template <class Fetch>
DbResultCode FetchFrom(const DbConnection& connection, DriverMessage failure, DbErrorInfo** error,
                       Fetch fetch) {
  const DictionaryConnection* dictionary = connection.GetDictionaryConnection();
  if (!dictionary) return kDbNoDictionary;
  return GuardExport([&] {
    if (fetch(*dictionary)) return kDbOk;
    return ErrorReporter(error, connection.GetLanguage()).Report(kDbFailed, failure);
  });
}

// False when there are no records.
template <class Record>
bool HandOut(std::vector<RecordPtr<Record>> records, uint32_t& count, Record**& list) {
  const auto size = static_cast<uint32_t>(records.size());
  list = ReleaseRecordList(std::move(records));
  count = size;
  return size > 0;
}

}  // namespace
}  // namespace tsdb

using namespace tsdb;

DbResultCode TSDB_CALL DbFetchServerName(DbConnection* connection, char16_t** name,
                                         DbErrorInfo** error) {
  if (!name) return kDbInvalidArgument;
  *name = nullptr;
  if (!connection) return kDbFailed;
  const DictionaryConnection* dictionary = connection->GetDictionaryConnection();
  if (!dictionary) {
    return ErrorReporter(error).Report(kDbNoDictionary, DriverMessage::kNoDictionary);
  }
  return GuardExport([&] {
    SetText(*name, dictionary->GetName());
    return kDbOk;
  });
}

DbResultCode TSDB_CALL DbFetchTableList(DbConnection* connection, DbUnused, DbUnused, DbUnused,
                                        DbTableInfo*** tables, uint32_t* count,
                                        DbErrorInfo** error) {
  if (!tables || !count) return kDbInvalidArgument;
  *tables = nullptr;
  *count = 0;
  if (!connection) return kDbFailed;
  return FetchFrom(*connection, DriverMessage::kNoTables, error, [&](const auto& dictionary) {
    return HandOut(dictionary.FetchTableList(), *count, *tables);
  });
}

DbResultCode TSDB_CALL DbFetchTableInfo(DbConnection* connection, const char16_t* name,
                                        DbTableInfo** table, DbErrorInfo** error) {
  if (!table) return kDbInvalidArgument;
  *table = nullptr;
  if (!connection) return kDbFailed;
  return FetchFrom(*connection, DriverMessage::kTableNotInView, error, [&](const auto& dictionary) {
    *table = dictionary.FetchTableInfo(name).release();
    return *table != nullptr;
  });
}

DbResultCode TSDB_CALL DbFetchTableFields(DbConnection* connection, const DbTableInfo* table,
                                          DbUnused, DbUnused, DbUnused, uint32_t* count,
                                          DbFieldInfo*** fields, DbErrorInfo** error) {
  if (!count || !fields) return kDbInvalidArgument;
  *count = 0;
  *fields = nullptr;
  if (!connection || !table || table->kind != kDbTableKindDictionary) return kDbInvalidArgument;
  return FetchFrom(*connection, DriverMessage::kNoFields, error, [&](const auto& dictionary) {
    return HandOut(dictionary.FetchTableFields(*table), *count, *fields);
  });
}

DbResultCode TSDB_CALL DbGetForeignKeyInfo(DbConnection* connection, const DbTableInfo* first,
                                           const DbTableInfo* second, uint32_t* count,
                                           DbForeignKeyInfo*** keys, DbUnused) {
  if (!count || !keys) return kDbInvalidArgument;
  *count = 0;
  *keys = nullptr;
  if (!connection || (!first && !second)) return kDbInvalidArgument;
  return GuardExport([&] {
    AppendEntry(*count, *keys, DescribeRelation(first, second));
    return kDbOk;
  });
}

DbResultCode TSDB_CALL DbFetchTableParameters(DbUnused, DbUnused, DbUnused, DbUnused, DbUnused) {
  return kDbOk;
}

DbResultCode TSDB_CALL DbFetchTableQualifiers(DbUnused, DbUnused, DbUnused, uint32_t* count,
                                              uint32_t* secondCount, DbUnused) {
  if (!count || !secondCount) return kDbInvalidArgument;
  *count = *secondCount = 0;
  return kDbOk;
}
