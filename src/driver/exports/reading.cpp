// Building and running a command, and reading its records.
#include <memory>
#include <utility>
#include <vector>

#include "driver/exports/guard.h"
#include "driver/logon/db_connection.h"
#include "driver/reading/db_rowset.h"
#include "tsdb/driver.h"

namespace tsdb {
namespace {

DbResultCode ReportNoConnection(DbErrorInfo** error) {
  return ErrorReporter(error).Report(kDbFailed, DriverMessage::kNoConnection);
}

DbResultCode ReportNoRowset(DbErrorInfo** error) {
  return ErrorReporter(error).Report(kDbInvalidArgument, DriverMessage::kNoRowset);
}

DbResultCode ReadBoundValue(DbRowset* rowset, const DbFieldBinding& binding, VARIANT& value) {
  if (binding.engineField) return FAILED(binding.engineField->GetValue(&value)) ? kDbFailed : kDbOk;
  if (!binding.formulaField) return kDbFailed;
  return rowset ? rowset->ReadColumnValue(*binding.formulaField, value) : kDbInvalidArgument;
}

}  // namespace
}  // namespace tsdb

using namespace tsdb;

DbResultCode TSDB_CALL DbBuildCommand(DbConnection* connection, const DbCommandInfo* command,
                                      DbUnused, DbUnused, DbUnused, DbErrorInfo** error) {
  if (!connection) return ReportNoConnection(error);
  const ErrorReporter errors(error, connection->GetLanguage());
  if (!connection->GetDictionaryConnection()) {
    return errors.Report(kDbFailed, DriverMessage::kNoDictionary);
  }
  QueryEngineSession* session = connection->GetSession();
  if (!session) return errors.Report(kDbFailed, DriverMessage::kNoEngine);

  const DbResultCode result =
      GuardExport([&] { return session->BuildCommand(connection->GetView(), command); });
  return result == kDbOk ? kDbOk : errors.Report(result, DriverMessage::kCommandNotBuilt);
}

DbResultCode TSDB_CALL DbExecuteQuery(DbConnection* connection, DbUnused,
                                      const DbCommandInfo* command, DbUnused, DbUnused, DbUnused,
                                      DbRowset** rowset, DbUnused, DbErrorInfo** error) {
  if (!rowset) return kDbInvalidArgument;
  *rowset = nullptr;
  if (!connection) return ReportNoConnection(error);
  const ErrorReporter errors(error, connection->GetLanguage());
  QueryEngineSession* session = connection->GetSession();
  if (!session) return errors.Report(kDbFailed, DriverMessage::kNoEngine);

  return GuardExport([&] {
    ComPtr<qe::IRecordSet> records;
    const DbResultCode result = session->Execute(records);
    if (result != kDbOk) return errors.Report(result, DriverMessage::kCommandFailed);
    *rowset = std::make_unique<DbRowset>(*connection, command, std::move(records)).release();
    connection->SetCommandInfo(command);
    return kDbOk;
  });
}

DbResultCode TSDB_CALL DbFetchRowsetFields(DbRowset* rowset, uint16_t* count, DbFieldInfo*** fields,
                                           DbErrorInfo** error) {
  if (!count || !fields) return kDbInvalidArgument;
  *count = 0;
  *fields = nullptr;
  if (!rowset) return ReportNoRowset(error);

  return GuardExport([&] {
    std::vector<RecordPtr<DbFieldInfo>> records;
    const DbResultCode result = rowset->FetchFields(records, error);
    const auto size = static_cast<uint16_t>(records.size());
    *fields = ReleaseRecordList(std::move(records));
    *count = size;
    return result;
  });
}

DbResultCode TSDB_CALL DbBindToField(DbRowset* rowset, const DbFieldReference* reference,
                                     DbFieldBinding** binding, DbErrorInfo** error) {
  if (!binding) return kDbInvalidArgument;
  *binding = nullptr;
  if (!rowset || !reference) return kDbInvalidArgument;

  return GuardExport([&] {
    std::unique_ptr<DbFieldBinding> bound;
    const DbResultCode result = rowset->BindField(*reference, bound, error);
    *binding = bound.release();
    return result;
  });
}

DbResultCode TSDB_CALL DbGetNRecords(DbRowset* rowset, DbUnused, int32_t* count,
                                     DbErrorInfo** error) {
  if (!count) return kDbInvalidArgument;
  *count = 0;
  if (!rowset) return ReportNoRowset(error);
  return GuardExport([&] { return rowset->GetRecordCount(*count, error); });
}

DbResultCode TSDB_CALL DbReadRecord(DbRowset* rowset, DbMoveMode mode, DbUnused,
                                    const void* notNull, DbUnused) {
  if (!rowset || !notNull) return kDbInvalidArgument;
  return GuardExport([&] {
    switch (mode) {
      case kDbMoveFirst: return rowset->MoveFirst();
      case kDbMoveNext: return rowset->MoveNext();
      case kDbMovePrevious: return rowset->MovePrevious();
      case kDbMoveLast: return rowset->MoveLast();
      default: return kDbFailed;
    }
  });
}

DbResultCode TSDB_CALL DbReadVariantColumnValue(DbRowset* rowset, const DbFieldBinding* binding,
                                                DbValueType requestedType, DbUnused, VARIANT* value,
                                                DbErrorInfo** /*error*/) {
  if (!binding || !value) return kDbInvalidArgument;
  return GuardExport([&] {
    const DbResultCode result = ReadBoundValue(rowset, *binding, *value);
    if (result == kDbOk && requestedType == kDbString) DateColumnToText(*value);
    return result;
  });
}

DbResultCode TSDB_CALL DbCloseRowset(DbRowset* rowset, DbUnused) {
  delete rowset;
  return kDbOk;
}

DbResultCode TSDB_CALL DbAttachToRowset(DbUnused, DbUnused, DbUnused, DbUnused, DbUnused, DbUnused,
                                        DbUnused, DbUnused, DbUnused, DbUnused) {
  return kDbOk;
}

DbResultCode TSDB_CALL DbCanAttachToRowset(DbUnused, DbUnused, DbUnused, DbUnused, DbUnused,
                                           DbUnused, DbUnused) {
  return kDbOk;
}
