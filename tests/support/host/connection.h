#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/host/command.h"
#include "support/host/host.h"
#include "support/host/logon_input.h"

namespace tsdb::host {

// A logon record that the driver handed out.
struct LogonReply {
  Answer answer;
  std::vector<std::string> properties;  // see DescribeProperties
  Bytes logonData;
};

// A field record that the driver handed out.
struct FieldDescription {
  explicit FieldDescription(const DbFieldInfo& record);

  std::string name;
  DbFieldKind kind;
  DbValueType type;
  std::uint32_t length;
  std::string heading;
  std::string formula;
};

// A connection handle, null until a logon makes one. It is logged off at the end.
class Connection {
 public:
  explicit Connection(const Host& host, const char16_t* language = u"en")
      : host_(host), language_(language) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Logoff(); }

  const Host& host() const { return host_; }
  DbConnection* get() const { return connection_; }

  // A new logon, or the next step of this connection's.
  LogonReply Logon(LogonInput input, const std::u16string& reportFolder = {});
  LogonReply FetchDialog(LogonInput input) const;
  void Logoff();

  std::string ServerName() const;
  std::vector<std::string> TableNames() const;
  Answer FetchFields(std::string_view table, std::vector<FieldDescription>& fields) const;
  std::vector<FieldDescription> Fields(std::string_view table) const;

  Answer Build(Command& command) const;
  // Builds and runs the command; the rowset is the caller's to close.
  Answer Execute(Command& command, DbRowset*& rowset) const;

 private:
  LogonReply TakeReply(Answer answer, DbLogonInfo* outgoing) const;

  const Host& host_;
  const char16_t* language_;
  DbConnection* connection_ = nullptr;
};

}  // namespace tsdb::host
