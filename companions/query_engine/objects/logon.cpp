/*
 * Represents a client's connection to one database, from its properties through logging on to
 * declaring tables. The properties are what a client fills in; the dialog and the session's
 * Connect both start from the logon object itself. The session is held weakly, while a table is
 * given a counted pointer to its logon.
 */
#include "query_engine/objects/logon.h"

#include "query_engine/objects/property.h"
#include "query_engine/objects/table.h"

namespace tsdb::qe {
namespace {

// The kinds are combined as bits, so that one integer property can tell a client about all four.
constexpr LONG kAllJoinKinds =
    static_cast<LONG>(JoinKind::kInner) | static_cast<LONG>(JoinKind::kLeftOuter) |
    static_cast<LONG>(JoinKind::kRightOuter) | static_cast<LONG>(JoinKind::kFullOuter);

// Copies the settings as they are at this moment; the join types are added as a fixed entry that
// the settings do not control.
ComPtr<Collection> MakeCapabilities(const Settings& settings) {
  ComPtr<Collection> capabilities = MakeProperties();
  for (const auto& [name, value] : settings.capabilities) {
    capabilities->Append(MakeProperty(name, kDbBoolean, Variant::Bool(value)));
  }
  capabilities->Append(MakeProperty(kSupportedJoinTypes, kDbInt32, Variant::Int32(kAllJoinKinds)));
  return capabilities;
}

// What the user may correct. A password is asked for, never shown.
ComPtr<Collection> MakeDialog(const LogonRequest& request) {
  ComPtr<Collection> dialog = MakeProperties();
  const auto ask = [&](const char16_t* name, const char16_t* label, std::u16string_view value) {
    ComPtr<IProperty> property = MakeProperty(name, kDbString, Variant::Text(value));
    ThrowIfFailed(property->SetDisplayName(label));
    dialog->Append(std::move(property));
  };
  // A request without a server is for a database file, so the file is the only thing to ask for.
  // Otherwise the server, database and user are filled in from the request.
  if (request.database.server.empty()) {
    ask(kDataFile, u"Database File", request.database.file);
  } else {
    ask(kServerName, u"Server", request.database.server);
    ask(kDatabaseName, u"Database", request.database.name);
    ask(kUserId, u"User ID", request.userId);
    ask(kPassword, u"Password", u"");
  }
  return dialog;
}

// A logon goes from unconnected to connected once and has no way back. The capabilities are a
// collection apart from the logon's own properties.
class DatabaseLogon final : public DispatchObject<ILogon> {
 public:
  explicit DatabaseLogon(const std::shared_ptr<Session>& session)
      : session_(session), properties_(MakeProperties(MakeCapabilities(session->settings()))) {}

  // One back end stands in for every type of server.
  HRESULT WINAPI SetServerType(const char16_t*) override { return S_OK; }

  HRESULT WINAPI GetProperties(ICollection** out) override { return Get(properties_, out); }
  HRESULT WINAPI GetNeedsLogon(VARIANT_BOOL* out) override { return GetFlag(!connected_, out); }

  HRESULT WINAPI Logon(LONG /*options*/) override {
    return Method([&] {
      // A second call does nothing. If Connect throws, connected_ stays false, so the client can
      // correct the properties and try again.
      if (!connected_) Session::Of(session_)->Connect(*this);
      connected_ = true;
    });
  }

  HRESULT WINAPI GetUIProperties(ICollection** out) override {
    // The dialog is built anew from the current properties at each call. Editing it does not alter
    // the logon by itself.
    return Method([&] { ThrowIfFailed(MakeDialog(ReadLogonRequest(*this)).CopyTo(out)); });
  }

  // No control of the dialog depends on another, so a request never changes it.
  HRESULT WINAPI HandleUIPropertyRequest(const VARIANT&, const char16_t*, ICollection*,
                                         ICollection** answer) override {
    return Method([&] { Out(answer) = nullptr; });
  }

  HRESULT WINAPI AddTable(const char16_t* shortName, const char16_t* path, const char16_t* name,
                          const char16_t* alias, LONG /*tableKind*/, LONG /*sourceKind*/,
                          IEngineTable** table) override {
    return Method([&] {
      // Declaring a table does not require being connected, and the two kinds are ignored: the
      // four names alone describe it.
      const TableName declared = {TextOf(shortName), TextOf(path), TextOf(name), TextOf(alias)};
      ThrowIfFailed(MakeTable(declared, ComPtr<ILogon>(this)).CopyTo(table));
    });
  }

 private:
  std::weak_ptr<Session> session_;
  ComPtr<Collection> properties_;
  bool connected_ = false;
};

}  // namespace

ComPtr<ILogon> MakeLogon(const std::shared_ptr<Session>& session) {
  return MakeComObject<DatabaseLogon>(session);
}

}  // namespace tsdb::qe
