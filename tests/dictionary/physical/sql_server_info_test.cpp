/*
 * Checks how a logon of five optional texts and a thread number is updated and compared. The tests
 * lean on the difference between an absent text and an empty one, which Show makes visible by
 * printing "-" for the absent.
 */
#include "dictionary/physical/sql_server_info.h"

#include <gtest/gtest.h>

namespace tsdb {
namespace {

constexpr std::nullopt_t kAbsent = std::nullopt;

// The five texts, with "-" for an absent one.
KStringW Show(const SQLServerInfo& logon) {
  const LogonTexts& t = logon.GetTexts();
  KStringW all;
  for (const LogonText& text : {t.serverType, t.server, t.database, t.userId, t.password}) {
    all += text.value_or(u"-") + u'|';
  }
  return all;
}

TEST(SqlServerInfo, Update) {
  const LogonTexts filled = {u"ODBC", u"srv", u"db", u"sa", u"pw"};
  // An absent or empty text keeps the old value, except for the database, which becomes empty.
  // "null" and "tsxNULL" clear a database or user, but a password NULL is taken as it is. When
  // type and server are both exactly "New", empty texts clear them.
  const struct {
    LogonTexts before;
    LogonTexts update;
    const char16_t* after;
  } cases[] = {
      {filled, {u"T", u"S", u"D", u"U", u"P"}, u"T|S|D|U|P|"},
      {filled, {}, u"ODBC|srv||sa|pw|"},
      {filled, {u"", u"", u"", u"", u""}, u"ODBC|srv||sa|pw|"},
      {filled,
       {.database = u"null", .userId = u"tsxNULL", .password = u"NULL"},
       u"ODBC|srv|||NULL|"},
      {{u"New", u"New"}, {u"", u""}, u"|||-|-|"},
      {{u"New", u"New"}, {}, u"New|New||-|-|"},
      {{u"New", u"new"}, {u"", u""}, u"New|new||-|-|"},
  };
  for (const auto& test : cases) {
    SQLServerInfo logon(test.before);
    logon.Update(test.update);
    EXPECT_EQ(Show(logon), test.after) << "case " << &test - cases;
  }
}

TEST(SqlServerInfo, SettersKeepWhatTheyAreNotGiven) {
  SQLServerInfo logon({.server = u"srv", .userId = u"sa"});
  // Unlike in Update, the empty texts here keep the server and the user.
  logon.SetLogon(u"", u"db", u"", u"pw");
  EXPECT_EQ(Show(logon), u"-|srv|db|sa|pw|");
  EXPECT_TRUE(logon.GetLogonStrings().password.empty());
}

TEST(SqlServerInfo, MatchesAsFarAsAsked) {
  const SQLServerInfo logon({u"ODBC", u"Server", u"db", u"sa", u"pw"}, 7);
  // The levels count up from 0, so levelsMatched 2 means that server and database match and the
  // user does not. An absent database stops at 1 even if the user is the same, and another thread
  // matches nothing.
  const struct {
    LogonTexts other;
    std::uint32_t thread;
    int levelsMatched;
  } cases[] = {
      {{kAbsent, u" SERVER ", u"DB", u"SA"}, 7, 3},
      {{kAbsent, u"Server", u"db", u"guest"}, 7, 2},
      {{kAbsent, u"Server", kAbsent, u"sa"}, 7, 1},
      {{kAbsent, u"Other", u"db", u"sa"}, 7, 0},
      {logon.GetTexts(), 8, 0},
  };
  for (const auto& test : cases) {
    for (const LogonMatch level : {LogonMatch::kServer, LogonMatch::kDatabase, LogonMatch::kUser}) {
      EXPECT_EQ(logon.Matches(test.other, test.thread, level),
                static_cast<int>(level) < test.levelsMatched)
          << "case " << &test - cases;
    }
  }
  EXPECT_TRUE(SQLServerInfo().Matches(SQLServerInfo(), LogonMatch::kUser));
  // An absent server differs from an empty one.
  EXPECT_FALSE(SQLServerInfo().Matches(SQLServerInfo({.server = u""}), LogonMatch::kServer));
}

}  // namespace
}  // namespace tsdb
