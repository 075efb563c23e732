/*
 * Runs the query engine for one connection: it creates the engine, logs on to the dictionary's
 * databases, carries questions about a waiting logon between engine and host, and builds and
 * executes one command. CreateEngine has to succeed first and BuildCommand before Execute, because
 * `engine_` and `command_` are used without a check. LogonDatabases fills `logons_`, which
 * HandleUIPropertyRequest searches for the waiting logon and BuildCommand passes on to
 * FillCommand. `secrets_` grows with what is sent, so that error texts can be checked against it.
 */
#include "driver/session/query_engine_session.h"

#include <thread>
#include <utility>

#include "dictionary/model/dict_view.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/physical/physical_table.h"
#include "driver/command/command_builder.h"
#include "driver/properties/engine_properties.h"
#include "driver/session/database_logon.h"
#include "driver/session/engine_errors.h"
#include "platform/com/activation.h"
#include "query/joins/engine_access.h"

namespace tsdb {
namespace {

// How the engine knows this driver.
constexpr char16_t kClientId[] = u"{3446C0E9-E07F-4872-9B22-C592E1AD61A8}";

// Stands in for a host that has entered nothing.
constexpr DbPropertyCollection kNoProperties = {sizeof(DbPropertyCollection)};

// As MapEngineFailures, and the host also gets the engine's words.
template <class Operation>
DbResultCode ReportEngineFailures(const ErrorReporter& errors, const LogonSecrets& secrets,
                                  Operation operation) try {
  return operation();
} catch (const ComError& error) {
  // Reads the thread's error object, so it has to come before further COM calls that could replace
  // it.
  return BuildEngineErrorInfo(error.result(), errors, secrets);
}

DbResultCode AddEngineProperties(qe::ICollection* source, PropertiesPtr& answer) {
  if (!answer) answer = NewRecord<DbPropertyCollection>();
  return ComCollectionToProperties(source, *answer);
}

// The engine has no creator for a collection, but each new property brings an empty one.
ComPtr<qe::ICollection> CreatePropertyCollection(qe::IEngine& engine) {
  // The holder is released on return; the collection lives on through the reference that the
  // caller receives.
  ComPtr<qe::IProperty> holder;
  ThrowIfFailed(engine.CreateProperty(holder.Receive()));
  ComPtr<qe::ICollection> properties;
  ThrowIfFailed(holder->SubProperties(properties.Receive()));
  return properties;
}

bool IsRunning(qe::IRecordSet& records) {
  auto state = qe::RecordSetState::kClosed;
  ThrowIfFailed(records.GetState(&state));
  return state == qe::RecordSetState::kRunning;
}

}  // namespace

DbResultCode QueryEngineSession::CreateEngine(const char16_t* language) {
  if (engine_) return kDbOk;
  return MapEngineFailures([&] {
    // If this fails, `engine_` stays null and the next call tries again.
    ThrowIfFailed(CoCreateInstance(qe::kEngineClass, nullptr, CLSCTX_INPROC_SERVER,
                                   qe::IEngine::kIid, engine_.ReceiveVoid()));
    // An engine that refuses either still works.
    engine_->SetClientId(kClientId);
    engine_->SetLanguage(language);
    return kDbOk;
  });
}

DbResultCode QueryEngineSession::LogonDatabases(const DictView* view,
                                                const DbPropertyCollection* given,
                                                DbPropertyCollection& shown) {
  if (!view) return kDbFailed;
  const DictView& defaultView = view->GetDictionary().GetDefaultView();
  if (defaultView.GetTableCount() == 0) return kDbFailed;

  return MapEngineFailures([&] {
    // The logon that failed last time is about to be made anew.
    std::erase_if(logons_, [](const auto& logon) { return !IsLogonConnected(*logon); });

    const DbPropertyCollection* working = given ? given : &kNoProperties;
    // Remembered before the engine sees them, so that no later error text can repeat one
    // unnoticed.
    secrets_.Remember(*working);
    for (std::size_t i = nextDatabase_; i < defaultView.GetTableCount(); ++i) {
      // Set before anything can throw. With three tables and a failure at index 1 it stays 1, and
      // the next call passes over index 0.
      nextDatabase_ = i;
      // Emptied in each round, so that after a failure only the properties of the failing database
      // are left.
      Clear(shown);
      const PhysicalTable* table = defaultView.GetTable(i)->GetPhysicalTable();
      DatabaseLogon logon(*engine_, logons_, table);
      if (table) {
        // When the host has entered nothing, an SQL table goes straight to the stored properties,
        // while a file is first tried with an empty collection.
        const bool takesQuickPath = given || table->IsFileKind();
        if (takesQuickPath && logon.TryProperties(*working)) break;
        // The exchange hands the host's entries to this database and leaves `kNoProperties` in
        // `working` for the ones after it.
        logon.UseStoredProperties(*std::exchange(working, &kNoProperties), shown);
        // `shown` now holds the stored password as well, which Connect is about to send.
        secrets_.Remember(shown);
      }
      logon.Connect();
    }
    return kDbOk;
  });
}

DbResultCode QueryEngineSession::FetchLogonUIInfo(PropertiesPtr& answer,
                                                  const ErrorReporter& errors) {
  return ReportEngineFailures(errors, secrets_, [&] {
    ComPtr<qe::ICollection> logons;
    ThrowIfFailed(engine_->GetLogons(logons.Receive()));
    LONG count = 0;
    ThrowIfFailed(logons->Count(&count));
    // An engine without logons is a failure, unlike one whose logons are all connected: that falls
    // through the loop and succeeds.
    if (count <= 0) return kDbFailed;

    for (LONG index = 0; index < count; ++index) {
      ComPtr<qe::ILogon> logon;
      ThrowIfFailed(GetItemAt(*logons, index, logon));
      if (!NeedsLogon(*logon)) continue;

      ComPtr<qe::ICollection> properties;
      ThrowIfFailed(logon->GetUIProperties(properties.Receive()));
      // A property whose value has no host type is left out; the dialog is still of use.
      const DbResultCode added = AddEngineProperties(properties.get(), answer);
      return added == kDbUnsupportedConversion ? kDbOk : added;
    }
    return kDbOk;
  });
}

DbResultCode QueryEngineSession::HandleUIPropertyRequest(std::int32_t requestCode,
                                                         const char16_t* name,
                                                         const DbPropertyCollection* request,
                                                         PropertiesPtr& answer,
                                                         const ErrorReporter& errors) {
  // An empty list fails, whereas a list in which no logon waits succeeds below.
  if (logons_.empty()) return kDbFailed;
  // The lambda's error path reads the same `secrets_`, so what the host has just typed must be in
  // it before the engine is called.
  if (request) secrets_.Remember(*request);
  return ReportEngineFailures(errors, secrets_, [&] {
    for (const ComPtr<qe::ILogon>& logon : logons_) {
      if (!NeedsLogon(*logon)) continue;

      const ComPtr<qe::ICollection> asked = CreatePropertyCollection(*engine_);
      // Without a request the engine gets an empty collection, not a null one.
      const DbResultCode copied =
          request ? PropertiesToComCollection(*request, asked.get(), *engine_) : kDbOk;
      if (copied != kDbOk) return copied;

      ComPtr<qe::ICollection> answered;
      ThrowIfFailed(logon->HandleUIPropertyRequest(Variant::Int32(requestCode), name, asked.get(),
                                                   answered.Receive()));
      // The engine may answer with no collection at all; that is a success with nothing to add.
      return answered ? AddEngineProperties(answered.get(), answer) : kDbOk;
    }
    return kDbOk;
  });
}

DbResultCode QueryEngineSession::BuildCommand(const DictView* view,
                                              const DbCommandInfo* description) {
  // Dropped ahead of the argument checks, so that no way out leaves the old command behind. The
  // new one is built in a local and moved to `command_` only once FillCommand has succeeded.
  command_.reset();
  tables_.clear();
  if (!view || !description) return kDbFailed;
  return MapEngineFailures([&] {
    ComPtr<qe::ICommand> command;
    ThrowIfFailed(engine_->CreateCommand(command.Receive()));
    if (!FillCommand(*command, *description, *view, *engine_, logons_, tables_)) return kDbFailed;
    command_ = std::move(command);
    return kDbOk;
  });
}

DbResultCode QueryEngineSession::Execute(ComPtr<qe::IRecordSet>& records) {
  return MapEngineFailures([&] {
    // Execute can return while the engine is still working, so the state is polled until it is no
    // longer kRunning. A state that cannot be read throws, which ends the wait.
    ThrowIfFailed(command_->Execute(qe::kExecuteScrollable, records.Receive()));
    while (IsRunning(*records)) std::this_thread::yield();
    return kDbOk;
  });
}

}  // namespace tsdb
