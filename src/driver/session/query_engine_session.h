#pragma once

#include <cstddef>
#include <cstdint>

#include "driver/command/table_registry.h"
#include "driver/messages/error_reporter.h"
#include "driver/properties/property_collection.h"
#include "driver/session/logon_list.h"
#include "driver/session/logon_secrets.h"
#include "tsdb/command.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

class DictView;

// One connection's use of the host's query engine: the logons to the databases behind a dictionary,
// and the one command that is built and run over them.
class QueryEngineSession {
 public:
  // Everything else needs the engine. Does nothing once it exists.
  DbResultCode CreateEngine(const char16_t* language);
  ComPtr<qe::IEngine> GetEngine() const { return engine_; }

  // Logs on to the database of each table of the dictionary's default view. `given` is what the
  // host has entered, or null; it serves only the first database, so that a password never reaches
  // another server, and a database that accepts it as it is ends the call.
  //
  // After a failure `shown` holds the properties of that database, and the next call starts there.
  DbResultCode LogonDatabases(const DictView* view, const DbPropertyCollection* given,
                              DbPropertyCollection& shown);

  // Both concern the first logon that waits for input, and add what it answers to `answer`, which
  // they create when it is null. With no such logon they succeed and leave `answer` alone.
  DbResultCode FetchLogonUIInfo(PropertiesPtr& answer, const ErrorReporter& errors);
  DbResultCode HandleUIPropertyRequest(std::int32_t requestCode, const char16_t* name,
                                       const DbPropertyCollection* request, PropertiesPtr& answer,
                                       const ErrorReporter& errors);

  // Replaces the command. After a failure there is none.
  DbResultCode BuildCommand(const DictView* view, const DbCommandInfo* description);

  // Runs the command and waits for its records.
  DbResultCode Execute(ComPtr<qe::IRecordSet>& records);

 private:
  // Released from the last to the first.
  ComPtr<qe::IEngine> engine_;
  ComPtr<qe::ICommand> command_;
  LogonList logons_;
  EngineTableList tables_;  // those of the command

  std::size_t nextDatabase_ = 0;  // among the tables of the default view
  LogonSecrets secrets_;
};

}  // namespace tsdb
