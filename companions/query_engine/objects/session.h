// What the objects of one engine share: its settings, its back end and its logons.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/com_ptr.h"
#include "query_engine/objects/backend.h"

namespace tsdb::qe {

// What IEngineSetup was told.
struct Settings {
  struct Account {
    Database database;
    std::u16string userId;
    std::u16string password;
  };

  std::vector<Account> accounts;
  std::map<std::u16string, bool> capabilities = {
      {kApplyInnerJoinsFirst, false},  {kSortLinksByJoinType, false},
      {kSortLinksByLevel, false},      {kLinksAreReadOnly, false},
      {kTablesAreTableJoined, false},  {kExternalIndexesAreSupported, false},
      {kAvoidCyclicSmartLinks, false}, {kAvoidManyToOneSmartLinks, false},
  };
};

// What a logon's properties ask for.
struct LogonRequest {
  Database database;
  std::u16string userId;
  std::u16string password;
};

LogonRequest ReadLogonRequest(ILogon& logon);

// The engine owns it. The engine's objects refer to it weakly, because it holds the logons.
class Session {
 public:
  Session(std::shared_ptr<Backend> backend, std::shared_ptr<const Settings> settings)
      : backend_(std::move(backend)), settings_(std::move(settings)) {}

  // Throws when the engine is gone.
  static std::shared_ptr<Session> Of(const std::weak_ptr<Session>& session);

  const Settings& settings() const { return *settings_; }

  // Holds the logon as connected; or throws, and holds it as the one that waits for input.
  void Connect(ILogon& logon);

  // The connected logon to the same database, unless `logon` names another user. Throws for none.
  ComPtr<ILogon> Match(ILogon& logon);

  std::vector<ComPtr<ILogon>> Logons() const;

  Rows Run(const Query& query) const;

 private:
  struct Connection {
    ComPtr<ILogon> logon;
    Database database;
    std::u16string userId;
  };

  Database Admit(const LogonRequest& request) const;

  std::shared_ptr<Backend> backend_;
  std::shared_ptr<const Settings> settings_;
  std::vector<Connection> connections_;
  ComPtr<ILogon> waiting_;
};

}  // namespace tsdb::qe
