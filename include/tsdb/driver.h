// The 40 functions that tsdb_dictionary exports.
//
// A session runs: DbInitialize, DbLogonServer, the catalogue calls, DbBuildCommand, DbExecuteQuery,
// DbBindToField for each field, DbReadRecord and DbReadVariantColumnValue for each record, then
// DbCloseRowset, DbLogoffServer and DbTerminate.
//
// Threads. Apart from DbInitialize and DbTerminate, one thread at a time may be inside the driver.
// Arguments. What is passed in stays the caller's. A null pointer where a result must be written
//   answers kDbInvalidArgument.
// Results. Whatever the driver hands out is freed through the DbFree... function named with it.
// Errors. `error` may be null. Otherwise it points to null, and a failure may store a record there,
//   which the host frees with DbFreeErrorInfo. Not every failure does. The two dialog calls put the
//   query engine's failures in front of a chain that is already there.
// Languages are codes such as "en"; null or empty means the driver's own texts.
#pragma once

#include "tsdb/abi.h"
#include "tsdb/command.h"
#include "tsdb/properties.h"
#include "tsdb/records.h"
#include "tsdb/result_codes.h"
#include "tsdb/value_types.h"

// The Automation VARIANT. A host whose declaration has another tag defines this first.
#ifndef TSDB_VARIANT
#define TSDB_VARIANT struct VARIANT
TSDB_VARIANT;
#endif

TSDB_HANDLE(DbConnection);    // from DbLogonServer to DbLogoffServer
TSDB_HANDLE(DbRowset);        // from DbExecuteQuery to DbCloseRowset; needs its connection
TSDB_HANDLE(DbFieldBinding);  // from DbBindToField to DbFreeFieldBinding

// An argument that the interface has and this driver never reads.
typedef const void* DbUnused;

// What DbCanOpenDataFile writes.
enum { kDbFileKindNone = 0, kDbFileKindDictionary = 6 };

typedef enum DbMoveMode TSDB_INT32 {
  kDbMoveFirst = 1,
  kDbMoveNext = 2,
  kDbMovePrevious = 3,
  kDbMoveLast = 4,
} DbMoveMode;

#define TSDB_API TSDB_EXPORT DbResultCode TSDB_CALL

#ifdef __cplusplus
extern "C" {
#endif

// ---- Lifetime and capabilities

// Calls are counted: the first starts the driver. Each one that passes `info` replaces the values
// kept from it. Always succeeds.
TSDB_API DbInitialize(const DbInitInfo* info, DbUnused, DbUnused);

// The call that matches the first DbInitialize stops the driver and closes every dictionary.
TSDB_API DbTerminate(DbUnused, DbUnused);

// Answers 0. The one export with the C calling convention.
TSDB_EXPORT int32_t IsThreadSafe(void);

// Writes 0.
TSDB_API DbCanMakeThreadSafeConnection(DbUnused, DbUnused, DbUnused, DbFlag* answer);

// Writes the fixed answer to one of the host's questions 1 to 29, or leaves `value` alone and
// answers kDbUnsupportedInfoType.
TSDB_API DbGetInfo(DbUnused, uint32_t infoType, int32_t* value, DbUnused);

// The driver's name for the user; free with DbFreeString.
TSDB_API DbFetchDatabaseType(const char16_t* language, char16_t** text, DbUnused);

// Judges by the extension alone (.dc5, .dct, .pnv). A null or empty path is an invalid argument.
TSDB_API DbCanOpenDataFile(const char16_t* path, DbUnused, DbUnused, int32_t* kind, DbUnused);

// ---- Logon. `folder` is the report's folder, against which a stored relative location resolves.

// Describes a dialog: the one that chooses a dictionary when `incoming` has no properties, else the
// one for the database that `connection` is waiting for. Free `outgoing` with DbFreeLogonInfo.
TSDB_API DbFetchLogonUIInfo(DbConnection* connection, const DbLogonInfo* incoming,
                            const char16_t* folder, const char16_t* language,
                            DbLogonInfo** outgoing, DbErrorInfo** error);

// Forwards a dialog's request to the first database that needs a logon. `incoming` may be null.
// `*outgoing` is null or an earlier answer to add to; free it with DbFreePropertyCollection.
TSDB_API DbHandleUIPropertyRequest(DbConnection* connection, int32_t requestCode,
                                   const char16_t* name, DbUnused, const char16_t* language,
                                   const DbPropertyCollection* incoming,
                                   DbPropertyCollection** outgoing, DbErrorInfo** error);

// Opens the dictionary that the property "Dictionary Location", or else the logon data, names and
// logs on to the databases behind it. `*connection` is null for a new logon.
//
// After kDbMoreLogonInputNeeded, `outgoing` holds the properties to ask the user for; call again
// with them and the same connection to resume. Whatever the result, free a non-null `*outgoing`
// with DbFreeLogonInfo and end a non-null `*connection` with DbLogoffServer. The logon data in the
// first `outgoing` is what the report should store.
TSDB_API DbLogonServer(const DbLogonInfo* incoming, DbLogonInfo** outgoing, DbUnused,
                       const char16_t* folder, const char16_t* language, DbConnection** connection,
                       DbErrorInfo** error);

// Null is accepted. Close the connection's rowsets first.
TSDB_API DbLogoffServer(DbConnection* connection, DbUnused);

// Whether both records name the same dictionary. `notNull` is only checked, never followed.
TSDB_API DbMatchLogonInfo(const DbLogonInfo* first, const DbLogonInfo* second,
                          const char16_t* firstFolder, const char16_t* secondFolder,
                          const char16_t* language, const void* notNull, DbFlag* match);

// ---- Catalogue: the tables of the dictionary's first view. Names are matched with their case.

// The dictionary's location, or null; free with DbFreeString.
TSDB_API DbFetchServerName(DbConnection* connection, char16_t** name, DbErrorInfo** error);

// Free with DbFreeTableList. A view without tables is a failure.
TSDB_API DbFetchTableList(DbConnection* connection, DbUnused, DbUnused, DbUnused,
                          DbTableInfo*** tables, uint32_t* count, DbErrorInfo** error);

// Free with DbFreeTableInfo.
TSDB_API DbFetchTableInfo(DbConnection* connection, const char16_t* name, DbTableInfo** table,
                          DbErrorInfo** error);

// `table` is of kind kDbTableKindDictionary. Each field points to it, so it must outlive them.
// Free with DbFreeFieldList.
TSDB_API DbFetchTableFields(DbConnection* connection, const DbTableInfo* table, DbUnused, DbUnused,
                            DbUnused, uint32_t* count, DbFieldInfo*** fields, DbErrorInfo** error);

// One record that relates the two tables, of which one may be null; the dictionary keeps the key
// columns to itself. Free with DbFreeForeignKeyInfoList.
TSDB_API DbGetForeignKeyInfo(DbConnection* connection, const DbTableInfo* first,
                             const DbTableInfo* second, uint32_t* count, DbForeignKeyInfo*** keys,
                             DbUnused);

// A dictionary's tables have no parameters: succeeds and touches nothing.
TSDB_API DbFetchTableParameters(DbUnused, DbUnused, DbUnused, DbUnused, DbUnused);

// Nor qualifiers: writes 0 to both counts.
TSDB_API DbFetchTableQualifiers(DbUnused, DbUnused, DbUnused, uint32_t* count,
                                uint32_t* secondCount, DbUnused);

// ---- Commands and records

// Prepares the connection's one command, replacing the last. A selection that the query engine
// cannot be given, such as one on a formula field, is left out whole: the host must still apply it.
TSDB_API DbBuildCommand(DbConnection* connection, const DbCommandInfo* command, DbUnused, DbUnused,
                        DbUnused, DbErrorInfo** error);

// Runs the prepared command. `command` is not copied: it must live until the last DbBindToField.
TSDB_API DbExecuteQuery(DbConnection* connection, DbUnused, const DbCommandInfo* command, DbUnused,
                        DbUnused, DbUnused, DbRowset** rowset, DbUnused, DbErrorInfo** error);

// The columns that the query engine returns; free with DbFreeFieldList.
TSDB_API DbFetchRowsetFields(DbRowset* rowset, uint16_t* count, DbFieldInfo*** fields,
                             DbErrorInfo** error);

// Binds one field of the executed command. The binding follows the rowset's current record; free
// it with DbFreeFieldBinding.
TSDB_API DbBindToField(DbRowset* rowset, const DbFieldReference* reference,
                       DbFieldBinding** binding, DbErrorInfo** error);

TSDB_API DbGetNRecords(DbRowset* rowset, DbUnused, int32_t* count, DbErrorInfo** error);

// Answers kDbNoMoreRecords past either end. `notNull` is only checked, never followed.
TSDB_API DbReadRecord(DbRowset* rowset, DbMoveMode mode, DbUnused, const void* notNull, DbUnused);

// `value` is an initialised VARIANT: the driver clears what it holds and stores the value there,
// which the host clears afterwards. It comes in the column's own type; the one conversion made is
// of a date to text when kDbString is requested.
TSDB_API DbReadVariantColumnValue(DbRowset* rowset, const DbFieldBinding* binding,
                                  DbValueType requestedType, DbUnused, TSDB_VARIANT* value,
                                  DbErrorInfo** error);

// Null is accepted.
TSDB_API DbCloseRowset(DbRowset* rowset, DbUnused);

// The driver reads no rowsets of the host's: these two succeed and touch nothing.
TSDB_API DbAttachToRowset(DbUnused, DbUnused, DbUnused, DbUnused, DbUnused, DbUnused, DbUnused,
                          DbUnused, DbUnused, DbUnused);
TSDB_API DbCanAttachToRowset(DbUnused, DbUnused, DbUnused, DbUnused, DbUnused, DbUnused, DbUnused);

// ---- Freeing. Each accepts null, also as an entry of a list, and always succeeds.

TSDB_API DbFreeErrorInfo(DbErrorInfo* error);
TSDB_API DbFreeLogonInfo(DbLogonInfo* logon);
TSDB_API DbFreePropertyCollection(DbPropertyCollection* properties);
TSDB_API DbFreeTableInfo(DbTableInfo* table);
// Unlike the other lists, this one takes its count by pointer.
TSDB_API DbFreeTableList(const uint32_t* count, DbTableInfo** tables);
TSDB_API DbFreeFieldList(uint32_t count, DbFieldInfo** fields);
TSDB_API DbFreeForeignKeyInfoList(uint32_t count, DbForeignKeyInfo** keys);
TSDB_API DbFreeFieldBinding(DbFieldBinding* binding);
TSDB_API DbFreeString(char16_t* text);
// The driver hands out neither parameters nor qualifiers, so these two have nothing to free.
TSDB_API DbFreeParametersList(DbUnused, DbUnused);
TSDB_API DbFreeTableQualifiers(DbUnused, DbUnused);

#ifdef __cplusplus
}  // extern "C"
#endif
