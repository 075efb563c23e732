#include <memory>
#include <utility>

#include "driver/exports/guard.h"
#include "driver/logon/db_connection.h"
#include "driver/logon/logon_call.h"
#include "driver/logon/logon_dialog.h"
#include "tsdb/driver.h"

using namespace tsdb;

DbResultCode TSDB_CALL DbFetchLogonUIInfo(DbConnection* connection, const DbLogonInfo* incoming,
                                          const char16_t* /*folder*/, const char16_t* language,
                                          DbLogonInfo** outgoing, DbErrorInfo** error) {
  if (!outgoing) return kDbInvalidArgument;
  *outgoing = nullptr;
  const ErrorReporter errors(error, CKTextView(language));
  if (!incoming || !incoming->properties) {
    return errors.Report(kDbInvalidArgument, DriverMessage::kNoConnection);
  }

  return GuardExport([&] {
    if (!HasProperties(*incoming)) {
      *outgoing = DescribeDictionaryDialog(*incoming, CKTextView(language)).release();
      return kDbOk;
    }

    QueryEngineSession* session = connection ? connection->GetSession() : nullptr;
    if (!session) return errors.Report(kDbFailed, DriverMessage::kNoConnection);
    LogonInfoPtr dialog;
    const DbResultCode result =
        DescribeDatabaseDialog(*session, *incoming->properties, dialog, errors);
    *outgoing = dialog.release();
    return result;
  });
}

DbResultCode TSDB_CALL DbHandleUIPropertyRequest(DbConnection* connection, int32_t requestCode,
                                                 const char16_t* name, DbUnused,
                                                 const char16_t* language,
                                                 const DbPropertyCollection* incoming,
                                                 DbPropertyCollection** outgoing,
                                                 DbErrorInfo** error) {
  if (!outgoing) return kDbInvalidArgument;
  QueryEngineSession* session = connection ? connection->GetSession() : nullptr;
  if (!session) return kDbNotImplemented;

  PropertiesPtr answer(*outgoing);
  const DbResultCode result = GuardExport([&] {
    const ErrorReporter errors(error, CKTextView(language));
    return session->HandleUIPropertyRequest(requestCode, name, incoming, answer, errors);
  });
  *outgoing = answer.release();
  return result;
}

DbResultCode TSDB_CALL DbLogonServer(const DbLogonInfo* incoming, DbLogonInfo** outgoing, DbUnused,
                                     const char16_t* folder, const char16_t* language,
                                     DbConnection** connection, DbErrorInfo** error) {
  if (!outgoing || !connection) return kDbInvalidArgument;
  *outgoing = nullptr;
  if (!incoming) return kDbInvalidArgument;

  return GuardExport([&] {
    LogonCall call(*incoming, folder, language, error);
    const DbResultCode result = call.Run(*connection);
    *outgoing = call.TakeOutgoing().release();
    return result;
  });
}

DbResultCode TSDB_CALL DbLogoffServer(DbConnection* connection, DbUnused) {
  if (const std::unique_ptr<DbConnection> owned{connection}) owned->Close();
  return kDbOk;
}

DbResultCode TSDB_CALL DbMatchLogonInfo(const DbLogonInfo* first, const DbLogonInfo* second,
                                        const char16_t* /*firstFolder*/,
                                        const char16_t* /*secondFolder*/,
                                        const char16_t* /*language*/, const void* notNull,
                                        DbFlag* match) {
  if (!match) return kDbInvalidArgument;
  *match = 0;
  if (!first || !second || !notNull) return kDbInvalidArgument;
  return GuardExport([&] {
    if (NameSameDictionary(*first, *second)) *match = 1;
    return kDbOk;
  });
}
