#include "query_engine/objects/session.h"

#include "query_engine/objects/collection.h"
#include "query_engine/objects/names.h"

namespace tsdb::qe {
namespace {

// Empty where there is no such property or it holds no text.
std::u16string TextProperty(std::span<const ComPtr<IProperty>> properties,
                            std::u16string_view name) {
  for (const ComPtr<IProperty>& property : properties) {
    if (!SameName(Read(*property, &IProperty::GetName), name)) continue;
    const Variant value = Read(*property, &IProperty::GetValue);
    if (value.vt == VT_BSTR) return std::u16string(BstrView(value.bstrVal));
  }
  return {};
}

bool SameDatabase(const Database& a, const Database& b) {
  if (a.server.empty()) return b.server.empty() && a.file == b.file;
  return SameName(a.server, b.server) && SameName(a.name, b.name);
}

std::u16string Describe(const Database& database) {
  return u"database \"" + database.name + u"\" on server \"" + database.server + u"\"";
}

bool Satisfies(const LogonRequest& request, const Settings::Account& account) {
  return (account.userId.empty() || SameName(account.userId, request.userId)) &&
         (account.password.empty() || account.password == request.password);
}

}  // namespace

LogonRequest ReadLogonRequest(ILogon& logon) {
  const auto properties = ItemsOf<IProperty>(*Read(logon, &ILogon::GetProperties));
  const auto text = [&](std::u16string_view name) { return TextProperty(properties, name); };
  return {
      {text(kServerName), text(kDatabaseName), text(kDataFile)}, text(kUserId), text(kPassword)};
}

std::shared_ptr<Session> Session::Of(const std::weak_ptr<Session>& session) {
  std::shared_ptr<Session> alive = session.lock();
  if (!alive) throw EngineError(E_UNEXPECTED, u"The engine has been released.");
  return alive;
}

void Session::Connect(ILogon& logon) {
  waiting_ = ComPtr<ILogon>(&logon);
  const LogonRequest request = ReadLogonRequest(logon);
  const Database database = Admit(request);
  backend_->CheckFile(database.file);
  connections_.push_back({waiting_, database, request.userId});
  waiting_.reset();
}

Database Session::Admit(const LogonRequest& request) const {
  const Database& wanted = request.database;
  if (wanted.server.empty()) {
    if (!wanted.file.empty()) return {.file = wanted.file};
    throw EngineError(kMoreLogonInputNeeded, u"The logon names no database.");
  }

  bool isKnown = false;
  for (const Settings::Account& account : settings_->accounts) {
    if (!SameDatabase(account.database, wanted)) continue;
    if (Satisfies(request, account)) return account.database;
    isKnown = true;
  }
  if (!isKnown) throw EngineError(kDatabaseNotFound, u"There is no " + Describe(wanted) + u".");
  throw EngineError(kMoreLogonInputNeeded,
                    u"The " + Describe(wanted) + u" needs a valid user id and password.");
}

ComPtr<ILogon> Session::Match(ILogon& logon) {
  const LogonRequest request = ReadLogonRequest(logon);
  for (const Connection& connection : connections_) {
    if (!SameDatabase(connection.database, request.database)) continue;
    if (!request.userId.empty() && !SameName(request.userId, connection.userId)) continue;
    waiting_.reset();
    return connection.logon;
  }
  throw EngineError(E_FAIL, u"The engine is not logged on to that database.");
}

std::vector<ComPtr<ILogon>> Session::Logons() const {
  std::vector<ComPtr<ILogon>> logons;
  for (const Connection& connection : connections_) logons.push_back(connection.logon);
  if (waiting_) logons.push_back(waiting_);
  return logons;
}

Rows Session::Run(const Query& query) const {
  std::vector<Database> connected;
  for (const Connection& connection : connections_) connected.push_back(connection.database);
  return backend_->Run(query, connected);
}

}  // namespace tsdb::qe
