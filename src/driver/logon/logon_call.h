#pragma once

#include <memory>

#include "driver/logon/db_connection.h"
#include "driver/logon/logon_properties.h"
#include "driver/messages/error_reporter.h"

namespace tsdb {

// One call of DbLogonServer: a new logon, or the next step of one that asked for more input.
class LogonCall {
 public:
  // `folder` and `language` may be null; all four must outlive the call.
  LogonCall(const DbLogonInfo& incoming, const char16_t* folder, const char16_t* language,
            DbErrorInfo** error);

  // A null `connection` becomes the host's new one as soon as the dictionary is open and the logon
  // data written, whatever happens after that.
  DbResultCode Run(DbConnection*& connection);

  // What the host gets back, also after a failure; may be null.
  LogonInfoPtr TakeOutgoing() { return std::move(outgoing_); }

 private:
  DbResultCode OpenConnection(DbConnection*& connection);
  DictionaryRequest ChooseDictionary();
  DbResultCode StartEngine(DbConnection& connection);
  DbResultCode LogonDatabases(DbConnection& connection, bool useGivenProperties);

  DbLogonInfo& Outgoing();
  void AppendOutgoing(std::u16string_view name, std::u16string_view text);
  void AppendLocation();

  const DbLogonInfo& incoming_;
  const PropertiesPtr working_;
  const KStringW reportFolder_;  // with its trailing separator
  const char16_t* const language_;
  const ErrorReporter errors_;

  KStringW location_;  // known only to a new logon
  LogonInfoPtr outgoing_;
};

}  // namespace tsdb
