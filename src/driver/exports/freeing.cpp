// What the driver handed out comes back here, to the allocator that made it.
#include "driver/records/error_info.h"
#include "driver/records/field_binding.h"
#include "driver/records/logon_info.h"
#include "driver/records/record.h"
#include "tsdb/driver.h"

using namespace tsdb;

DbResultCode TSDB_CALL DbFreeErrorInfo(DbErrorInfo* error) {
  FreeErrorInfo(error);
  return kDbOk;
}

DbResultCode TSDB_CALL DbFreeLogonInfo(DbLogonInfo* logon) {
  FreeLogonInfo(logon);
  return kDbOk;
}

DbResultCode TSDB_CALL DbFreePropertyCollection(DbPropertyCollection* properties) {
  FreeRecord(properties);
  return kDbOk;
}

DbResultCode TSDB_CALL DbFreeTableInfo(DbTableInfo* table) {
  FreeRecord(table);
  return kDbOk;
}

DbResultCode TSDB_CALL DbFreeTableList(const uint32_t* count, DbTableInfo** tables) {
  FreeRecordList(count ? *count : 0, tables);
  return kDbOk;
}

DbResultCode TSDB_CALL DbFreeFieldList(uint32_t count, DbFieldInfo** fields) {
  FreeRecordList(count, fields);
  return kDbOk;
}

DbResultCode TSDB_CALL DbFreeForeignKeyInfoList(uint32_t count, DbForeignKeyInfo** keys) {
  FreeRecordList(count, keys);
  return kDbOk;
}

DbResultCode TSDB_CALL DbFreeFieldBinding(DbFieldBinding* binding) {
  delete binding;
  return kDbOk;
}

DbResultCode TSDB_CALL DbFreeString(char16_t* text) {
  FreeText(text);
  return kDbOk;
}

DbResultCode TSDB_CALL DbFreeParametersList(DbUnused, DbUnused) { return kDbOk; }

DbResultCode TSDB_CALL DbFreeTableQualifiers(DbUnused, DbUnused) { return kDbOk; }
