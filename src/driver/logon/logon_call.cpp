/*
 * Carries out one logon step, from the record that the host passes in to a connection and the
 * record that it gets back. A new logon opens the dictionary, saves fresh logon data, starts the
 * engine and then logs on to the databases; a call that brings a connection goes straight to the
 * last of these. The answer collects in outgoing_ along the way, and the host may receive it even
 * when the step fails.
 */
#include "driver/logon/logon_call.h"

#include <utility>

#include "dictionary/model/host_settings.h"
#include "driver/session/engine_settings.h"

namespace tsdb {
namespace {

// Hosts also know "PC", but one dialog serves every kind of database.
constexpr std::u16string_view kDatabaseType = u"SQL";

// Some hosts return a property under the name that they showed.
bool IsCachedDictionaryChosen(const DbPropertyCollection& working, std::u16string_view language) {
  const DbProperty* choice = FindDeep(working, kUseCachedDictionaryProperty);
  if (!choice) {
    choice = FindDeep(working, GetDriverMessage(DriverMessage::kUseCachedDictionary, language));
  }
  return choice && GetBool(*choice, false);
}

}  // namespace

LogonCall::LogonCall(const DbLogonInfo& incoming, const char16_t* folder, const char16_t* language,
                     DbErrorInfo** error)
    : incoming_(incoming),
      working_(GetWorkingProperties(incoming)),
      reportFolder_(KStringW(folder) + u'\\'),
      language_(language),
      errors_(error, CKTextView(language)) {}

DbResultCode LogonCall::Run(DbConnection*& connection) {
  if (IsEmpty(incoming_)) {
    return errors_.Report(kDbLogonDataRequired, DriverMessage::kLogonDataRequired);
  }
  if (connection) return LogonDatabases(*connection, /*useGivenProperties=*/true);

  // OpenConnection sets `connection` before the engine starts. If the engine then fails, the host
  // still holds a connection, and its next call goes directly to LogonDatabases, which copes with
  // a missing session.
  DbResultCode result = OpenConnection(connection);
  if (result == kDbOk) result = StartEngine(*connection);
  if (result != kDbOk) return result;
  // In the interactive location a new logon does not pass the given properties to the session; in
  // the others it does.
  return LogonDatabases(*connection, GetRuntimeLocationCode() != RuntimeLocationCode::kInteractive);
}

DbResultCode LogonCall::OpenConnection(DbConnection*& connection) {
  auto dictionary = std::make_unique<DictionaryConnection>();
  if (!dictionary->Open(ChooseDictionary())) {
    // The report keeps its logon data for another try.
    SetLogonData(Outgoing(), GetLogonData(incoming_));
    return errors_.Report(kDbLogonDataRequired, DriverMessage::kCannotConnect);
  }
  // Saving may replace location_ with the path on record, which AppendLocation later shows to the
  // host. A failure drops the outgoing record, so the host gets none.
  if (!dictionary->SaveLogonData(Outgoing(), reportFolder_, location_)) {
    outgoing_.reset();
    return errors_.Report(kDbFailed, DriverMessage::kLogonDataNotSaved);
  }

  auto opened = std::make_unique<DbConnection>();
  opened->SetLanguage(CKTextView(language_));
  opened->SetDictionaryConnection(std::move(dictionary));
  // Ownership passes to the caller here, after everything that can fail in this method.
  connection = opened.release();
  return kDbOk;
}

// With the cached choice set and no host-located runtime, location_ stays empty and Open goes
// straight to the logon data. A host-located runtime tries the location first and may fall back on
// the logon data. Without either, only a given location counts, unless it is empty. The request
// refers to location_, so that must not change until Open has returned.
DictionaryRequest LogonCall::ChooseDictionary() {
  const bool cached = IsCachedDictionaryChosen(*working_, CKTextView(language_));
  const bool hostLocated = GetRuntimeLocationCode() == RuntimeLocationCode::kHostLocated;
  if (!cached || hostLocated) {
    location_ = GetPropertyText(*working_, kDictionaryLocationProperty);
    if (location_.empty()) location_ = GetPropertyText(*working_, qe::kDataFile);
  }
  return {.location = location_,
          .logonData = GetLogonData(incoming_),
          .reportFolder = reportFolder_,
          .language = CKTextView(language_),
          .allowCached = cached || hostLocated};
}

DbResultCode LogonCall::StartEngine(DbConnection& connection) {
  auto session = std::make_unique<QueryEngineSession>();
  const DbResultCode result = session->CreateEngine(language_);
  if (result != kDbOk) return errors_.Report(result, DriverMessage::kNoEngine);

  const ComPtr<qe::IEngine> engine = session->GetEngine();
  // The connection takes the session before the settings are applied, and so keeps it even if the
  // engine refuses one. The separate ComPtr keeps the engine at hand after the move.
  connection.SetSession(std::move(session));
  const bool accepted = SetThreadSafeMode(*engine, GetThreadSafeFlag()) &&
                        SetRuntimeLocation(*engine, GetRuntimeLocationCode());
  return accepted ? kDbOk : kDbFailed;
}

DbResultCode LogonCall::LogonDatabases(DbConnection& connection, bool useGivenProperties) {
  QueryEngineSession* session = connection.GetSession();
  if (!session) {
    AppendLocation();
    return errors_.Report(kDbMoreLogonInputNeeded, DriverMessage::kCannotConnect);
  }

  // A null collection tells the session that no properties are given, which also covers a record
  // that has only logon data.
  const bool useGiven = useGivenProperties && HasProperties(incoming_);
  DbPropertyCollection& shown = *Outgoing().properties;
  const DbResultCode result =
      session->LogonDatabases(connection.GetView(), useGiven ? working_.get() : nullptr, shown);
  // Clearing has to come before AppendLocation, or the location would be lost from the answer to a
  // successful logon.
  if (result == kDbOk) Clear(shown);
  AppendLocation();
  if (result == kDbOk) return kDbOk;

  // Whatever went wrong, the user may be able to put it right; the record has the true code.
  AppendOutgoing(kDatabaseTypeProperty, kDatabaseType);
  // The result of Report is dropped on purpose: the host is told to ask for more input, while the
  // error record keeps `result`.
  errors_.Report(result, DriverMessage::kCannotConnect);
  return kDbMoreLogonInputNeeded;
}

// Made on first use, so a call that never needs an answer, such as one with an empty record, gives
// the host null.
DbLogonInfo& LogonCall::Outgoing() {
  if (!outgoing_) outgoing_ = NewLogonInfo();
  return *outgoing_;
}

void LogonCall::AppendOutgoing(std::u16string_view name, std::u16string_view text) {
  Append(*Outgoing().properties, MakeTextProperty(name, text));
}

// A continued logon has not run ChooseDictionary, so location_ is empty and the location is passed
// on from the incoming record. If that has none either, the property is added with empty text.
void LogonCall::AppendLocation() {
  const DbProperty* given =
      incoming_.properties ? Find(*incoming_.properties, kDictionaryLocationProperty) : nullptr;
  AppendOutgoing(kDictionaryLocationProperty,
                 location_.empty() && given ? GetValueString(*given) : location_);
}

}  // namespace tsdb
