#pragma once

#include "platform/automation/types.h"
#include "tsdb-host/loaded_library.h"
#include "tsdb/driver.h"

namespace tsdb::host {

// The driver, loaded by name from the program's folder, with one member for each of its exports.
// Throws std::runtime_error when the library or an export is missing.
class DriverLibrary {
 private:
  // Before the members below, which are found in it.
  LoadedLibrary library_ = Load();

  static LoadedLibrary Load();
  void* Find(const char* name) const;

 public:
#define TSDB_IMPORT(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
  TSDB_IMPORT(DbInitialize);
  TSDB_IMPORT(DbTerminate);
  TSDB_IMPORT(IsThreadSafe);
  TSDB_IMPORT(DbCanMakeThreadSafeConnection);
  TSDB_IMPORT(DbGetInfo);
  TSDB_IMPORT(DbFetchDatabaseType);
  TSDB_IMPORT(DbCanOpenDataFile);
  TSDB_IMPORT(DbFetchLogonUIInfo);
  TSDB_IMPORT(DbHandleUIPropertyRequest);
  TSDB_IMPORT(DbLogonServer);
  TSDB_IMPORT(DbLogoffServer);
  TSDB_IMPORT(DbMatchLogonInfo);
  TSDB_IMPORT(DbFetchServerName);
  TSDB_IMPORT(DbFetchTableList);
  TSDB_IMPORT(DbFetchTableInfo);
  TSDB_IMPORT(DbFetchTableFields);
  TSDB_IMPORT(DbGetForeignKeyInfo);
  TSDB_IMPORT(DbFetchTableParameters);
  TSDB_IMPORT(DbFetchTableQualifiers);
  TSDB_IMPORT(DbBuildCommand);
  TSDB_IMPORT(DbExecuteQuery);
  TSDB_IMPORT(DbFetchRowsetFields);
  TSDB_IMPORT(DbBindToField);
  TSDB_IMPORT(DbGetNRecords);
  TSDB_IMPORT(DbReadRecord);
  TSDB_IMPORT(DbReadVariantColumnValue);
  TSDB_IMPORT(DbCloseRowset);
  TSDB_IMPORT(DbAttachToRowset);
  TSDB_IMPORT(DbCanAttachToRowset);
  TSDB_IMPORT(DbFreeErrorInfo);
  TSDB_IMPORT(DbFreeLogonInfo);
  TSDB_IMPORT(DbFreePropertyCollection);
  TSDB_IMPORT(DbFreeTableInfo);
  TSDB_IMPORT(DbFreeTableList);
  TSDB_IMPORT(DbFreeFieldList);
  TSDB_IMPORT(DbFreeForeignKeyInfoList);
  TSDB_IMPORT(DbFreeFieldBinding);
  TSDB_IMPORT(DbFreeString);
  TSDB_IMPORT(DbFreeParametersList);
  TSDB_IMPORT(DbFreeTableQualifiers);
#undef TSDB_IMPORT
};

}  // namespace tsdb::host
