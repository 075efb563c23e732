// The logon of an SQL server.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/objects/object.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// An absent text is not an empty one: it matches only another that is absent.
using LogonText = std::optional<KStringW>;

struct LogonTexts {
  LogonText serverType;
  LogonText server;
  LogonText database;
  LogonText userId;
  LogonText password;
};

// A copy of the texts in which the absent ones are empty.
struct LogonStrings {
  KStringW serverType;
  KStringW server;
  KStringW database;
  KStringW userId;
  KStringW password;
};

// Carried along for the saved definitions; nothing here interprets them.
struct LogonFlags {
  std::uint16_t first = 0;
  std::uint16_t second = 0;
};

// How far two logons must agree. Each level includes those before it.
enum class LogonMatch { kServer, kDatabase, kUser };

class SQLServerInfo : public CKObject {
 public:
  // A logon of the calling thread.
  explicit SQLServerInfo(LogonTexts texts = {});
  SQLServerInfo(LogonTexts texts, std::uint32_t ownerThread, LogonFlags flags = {});

  const LogonTexts& GetTexts() const { return texts_; }
  void SetTexts(LogonTexts texts) { texts_ = std::move(texts); }
  std::uint32_t GetOwnerThread() const { return ownerThread_; }
  LogonFlags GetFlags() const { return flags_; }
  void SetFlags(LogonFlags flags) { flags_ = flags; }

  // Without the password; the second also without the server type.
  LogonStrings GetLogonStrings() const;
  LogonStrings GetServerDatabaseUser() const;

  // Takes over the texts that are not empty, with three exceptions: an empty server type or server
  // replaces the placeholder pair "New"; a database that is absent or empty empties the present
  // one; and "NULL" or "TSXNull" as database or user id stands for the empty text.
  void Update(const LogonTexts& texts);
  using CKObject::Update;

  // Each of these leaves a text as it is where the new one is empty.
  void SetLogon(std::u16string_view server, std::u16string_view database,
                std::u16string_view userId, std::u16string_view password);
  void SetServerDatabaseUser(std::u16string_view server, std::u16string_view database,
                             std::u16string_view userId);
  void SetServerType(std::u16string_view serverType);
  void SetUserId(std::u16string_view userId);
  void SetPassword(std::u16string_view password);

  // Logons of different threads never match. Server type and password play no part.
  bool Matches(const LogonTexts& texts, std::uint32_t ownerThread, LogonMatch level) const;
  bool Matches(const SQLServerInfo& other, LogonMatch level) const {
    return Matches(other.texts_, other.ownerThread_, level);
  }

 private:
  std::uint32_t ownerThread_;
  LogonTexts texts_;
  LogonFlags flags_;
};

// Ignores case and the blanks at both ends. Answers -1, 0 or 1.
int CompareLogonTexts(std::u16string_view a, std::u16string_view b);

}  // namespace tsdb
