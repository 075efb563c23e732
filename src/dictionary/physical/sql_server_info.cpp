#include "dictionary/physical/sql_server_info.h"

#include <utility>

#include "foundation/text/compare.h"
#include "foundation/text/string_edit.h"
#include "platform/system/process.h"

namespace tsdb {
namespace {

// Server type and server of a logon that has not been filled in yet.
constexpr std::u16string_view kPlaceholder = u"New";

KStringW OrEmpty(const LogonText& text) { return text.value_or(KStringW()); }

bool IsFilled(const LogonText& text) { return text && !text->empty(); }

void SetIfFilled(LogonText& member, std::u16string_view text) {
  if (!text.empty()) member = KStringW(text);
}

KStringW WithoutNullMarker(const KStringW& text) {
  return CKEqualNoCase(text, u"NULL") || CKEqualNoCase(text, u"TSXNull") ? KStringW() : text;
}

bool AreSame(const LogonText& a, const LogonText& b) {
  return a && b ? CompareLogonTexts(*a, *b) == 0 : !a && !b;
}

}  // namespace

SQLServerInfo::SQLServerInfo(LogonTexts texts)
    : SQLServerInfo(std::move(texts), GetCurrentThreadId()) {}

SQLServerInfo::SQLServerInfo(LogonTexts texts, std::uint32_t ownerThread, LogonFlags flags)
    : ownerThread_(ownerThread), texts_(std::move(texts)), flags_(flags) {}

LogonStrings SQLServerInfo::GetLogonStrings() const {
  LogonStrings strings = GetServerDatabaseUser();
  strings.serverType = OrEmpty(texts_.serverType);
  return strings;
}

LogonStrings SQLServerInfo::GetServerDatabaseUser() const {
  return {.server = OrEmpty(texts_.server),
          .database = OrEmpty(texts_.database),
          .userId = OrEmpty(texts_.userId)};
}

void SQLServerInfo::Update(const LogonTexts& texts) {
  const bool isNew =
      OrEmpty(texts_.serverType) == kPlaceholder && OrEmpty(texts_.server) == kPlaceholder;
  const auto replaces = [isNew](const LogonText& text) {
    return text && (isNew || !text->empty());
  };

  if (replaces(texts.serverType)) texts_.serverType = texts.serverType;
  if (replaces(texts.server)) texts_.server = texts.server;
  texts_.database = WithoutNullMarker(OrEmpty(texts.database));
  if (IsFilled(texts.userId)) texts_.userId = WithoutNullMarker(*texts.userId);
  if (IsFilled(texts.password)) texts_.password = texts.password;
}

void SQLServerInfo::SetLogon(std::u16string_view server, std::u16string_view database,
                             std::u16string_view userId, std::u16string_view password) {
  SetServerDatabaseUser(server, database, userId);
  SetPassword(password);
}

void SQLServerInfo::SetServerDatabaseUser(std::u16string_view server, std::u16string_view database,
                                          std::u16string_view userId) {
  SetIfFilled(texts_.server, server);
  SetIfFilled(texts_.database, database);
  SetUserId(userId);
}

void SQLServerInfo::SetServerType(std::u16string_view serverType) {
  SetIfFilled(texts_.serverType, serverType);
}

void SQLServerInfo::SetUserId(std::u16string_view userId) { SetIfFilled(texts_.userId, userId); }

void SQLServerInfo::SetPassword(std::u16string_view password) {
  SetIfFilled(texts_.password, password);
}

bool SQLServerInfo::Matches(const LogonTexts& texts, std::uint32_t ownerThread,
                            LogonMatch level) const {
  return ownerThread == ownerThread_ && AreSame(texts_.server, texts.server) &&
         (level < LogonMatch::kDatabase || AreSame(texts_.database, texts.database)) &&
         (level < LogonMatch::kUser || AreSame(texts_.userId, texts.userId));
}

int CompareLogonTexts(std::u16string_view a, std::u16string_view b) {
  return CKCompareNoCase(CKTrimmed(a), CKTrimmed(b));
}

}  // namespace tsdb
