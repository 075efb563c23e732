#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "driver/logon/dictionary_connection.h"
#include "driver/session/query_engine_session.h"
#include "foundation/text/kstring.h"
#include "tsdb/command.h"

namespace tsdb {

// The handle that DbLogonServer gives to the host.
class DbConnection {
 public:
  // Of the messages about this connection.
  const KStringW& GetLanguage() const { return language_; }
  void SetLanguage(std::u16string_view language) { language_ = language; }

  DictionaryConnection* GetDictionaryConnection() const { return dictionary_.get(); }
  void SetDictionaryConnection(std::unique_ptr<DictionaryConnection> dictionary) {
    dictionary_ = std::move(dictionary);
  }
  // The view whose tables the host sees, or null.
  const DictView* GetView() const { return dictionary_ ? dictionary_->GetView() : nullptr; }

  // Null when the query engine could not be created; the catalogue works without it.
  QueryEngineSession* GetSession() const { return session_.get(); }
  void SetSession(std::unique_ptr<QueryEngineSession> session) { session_ = std::move(session); }

  // The description of the command that ran last, or null. It stays the host's.
  const DbCommandInfo* GetCommandInfo() const { return command_; }
  void SetCommandInfo(const DbCommandInfo* command) { command_ = command; }

  void Close() {
    dictionary_.reset();
    session_.reset();
  }

 private:
  std::unique_ptr<QueryEngineSession> session_;
  std::unique_ptr<DictionaryConnection> dictionary_;
  const DbCommandInfo* command_ = nullptr;
  KStringW language_ = u"en";
};

}  // namespace tsdb
