/*
 * Logs on to a dictionary whose tables may lie on servers that demand passwords, and checks the
 * answers, the properties asked for next and the calls that reach the engine. A test takes the
 * description from Shop(), moves tables with PutOnServer and logs on. An answer of kNeedsInput
 * leaves a logon waiting on connection_, and later Logon and FetchDialog calls carry on from it,
 * so the order of calls within a test matters. The servers are registered through setup_, while
 * faults_ counts engine calls and makes chosen ones fail.
 */
#include <filesystem>

#include "end_to_end/sqlite/sqlite_fixture.h"

namespace tsdb::host {
namespace {

class DatabaseLogonTest : public SqliteTest {
 protected:
  // Moves a table of Shop() onto a server that demands the password, if there is one.
  void PutOnServer(builder::Table& table, const char16_t* server, const char16_t* password) {
    // The path is copied out before source is overwritten below. A table can be moved just once:
    // std::get throws when source no longer holds an InFile.
    const std::u16string file = std::get<builder::InFile>(table.source).path;
    ThrowIfFailed(setup_->AddDatabase(server, u"shop", file.c_str(), u"clerk", password));
    table.source = builder::OnServer{server, u"shop", u"clerk"};
  }

  // User and database are the ones that PutOnServer registers, so a test varies the server and the
  // password alone.
  static LogonInput Credentials(const char16_t* server, const char16_t* password) {
    return LogonInput()
        .Text(u"UserId", u"clerk")
        .Text(u"Password", password)
        .Text(u"PreQEServerName", server)
        .Text(u"PreQEDatabaseName", u"shop");
  }

  // An answer reads as the result code followed by its error records in brackets. Here both codes
  // are 202; a missing data file further down gives 202 with a record of 224.
  const std::string kNeedsInput = "202 [202 " + kCannotConnect + "]";
};

TEST_F(DatabaseLogonTest, AsksForTheSecondDatabasesPasswordAndThenJoinsBoth) {
  builder::Description shop = Shop();
  PutOnServer(shop.tables[1], u"till", u"secret");

  const LogonReply first = LogonTo(shop);
  EXPECT_EQ(first.answer, kNeedsInput);
  EXPECT_EQ(first.properties,
            (Lines{"UserId=clerk", "Password=", "PreQEServerType=q2ssqlite.dll",
                   "PreQEServerName=till", "PreQEDatabaseName=shop",
                   "Dictionary Location=" + ToUtf8(root_.Path(u"shop.dc5")), "Database Type=SQL"}));
  EXPECT_FALSE(first.logonData.empty());

  // The reply takes over the location it was given, "here", and leaves out the property "Other",
  // which the dialog does not have.
  EXPECT_EQ(connection_.FetchDialog(LogonInput::At(u"here").Text(u"Other", u"x")).properties,
            (Lines{"PreQEServerName=till", "PreQEDatabaseName=shop", "UserId=clerk",
                   "Password=", "Dictionary Location=here"}));

  // A wrong password leaves the logon waiting, so the right one may follow. Neither call names the
  // real dictionary file: "here" is merely echoed, and the dictionary of the first call stays in
  // use.
  EXPECT_EQ(connection_.Logon(Credentials(u"till", u"wrong")).answer, kNeedsInput);
  const LogonReply last =
      connection_.Logon(Credentials(u"till", u"secret").Text(u"Dictionary Location", u"here"));
  EXPECT_EQ(last.answer, "0");
  EXPECT_EQ(last.properties, Lines{"Dictionary Location=here"});
  EXPECT_EQ(ReadJoin(), kJoin);

  // The logons that failed are gone, so nothing waits for the dialog any more.
  DbPropertyCollection* update = nullptr;
  EXPECT_EQ(host_.Call(host_.DbHandleUIPropertyRequest, connection_.get(), 1, u"UserId", _, u"en",
                       nullptr, &update),
            "0");
  EXPECT_EQ(faults_->Count("Logon::HandleUIPropertyRequest"), 0);
}

TEST_F(DatabaseLogonTest, OneServersPasswordNeverGoesToTheNext) {
  builder::Description shop = Shop();
  PutOnServer(shop.tables[0], u"office", u"same");
  PutOnServer(shop.tables[1], u"till", u"same");

  const LogonReply first =
      connection_.Logon(LogonInput::At(Write(shop)).Text(u"Password", u"same"));
  // The password came without a server name, so it served office, the first server. Although till
  // has the same password, the call stops and asks for it with a blank field.
  EXPECT_EQ(first.answer, kNeedsInput);
  EXPECT_EQ(first.properties.at(1), "Password=");
  EXPECT_EQ(first.properties.at(3), "PreQEServerName=till");

  EXPECT_EQ(connection_.Logon(LogonInput().Text(u"Password", u"same").OnTab()).answer, "0");
  EXPECT_EQ(ReadJoin(), kJoin);
}

TEST_F(DatabaseLogonTest, PropertiesThatLogOnAsTheyAreEndTheCall) {
  builder::Description shop = Shop();
  PutOnServer(shop.tables[0], u"office", u"one");
  PutOnServer(shop.tables[1], u"till", u"two");

  LogonInput input = Credentials(u"office", u"one").Text(u"Dictionary Location", Write(shop));
  // The input names office and its right password, so the call ends with that one logon. Had till
  // been tried as well, CreateLogon would have been counted twice.
  EXPECT_EQ(connection_.Logon(input).answer, "0");
  EXPECT_EQ(faults_->Count("Engine::CreateLogon"), 1);
}

TEST_F(DatabaseLogonTest, AHostThatWantsStoredLogonsIsNotListenedToAtFirst) {
  // Constructed for its effect on the calls below, which still go through connection_; it has to
  // exist before the first Logon.
  const Host interactive(kDbRuntimeStoredLogons);
  builder::Description shop = Shop();
  PutOnServer(shop.tables[0], u"office", u"one");

  const LogonInput input = LogonInput::At(Write(shop)).Text(u"Password", u"one");
  // The very same input is refused once and then accepted, which shows that the first call passed
  // over its password.
  EXPECT_EQ(connection_.Logon(input).answer, kNeedsInput);
  EXPECT_EQ(connection_.Logon(input).answer, "0");
}

TEST_F(DatabaseLogonTest, AMissingFileAsksForInputAndKeepsItsOwnCodeInTheRecord) {
  std::filesystem::remove(root_.NativePath(u"orders.db"));

  const LogonReply reply = LogonTo(Shop());
  EXPECT_EQ(reply.answer, "202 [224 " + kCannotConnect + "]");
  EXPECT_EQ(reply.properties,
            (Lines{"UserId=", "Session Password=", "Data File=" + ToUtf8(root_.Path(u"orders.db")),
                   "PreQEServerType=odbc", "Dictionary Location=" + ToUtf8(root_.Path(u"shop.dc5")),
                   "Database Type=SQL"}));
}

TEST_F(DatabaseLogonTest, TheEnginesFailureReachesTheHostInItsOwnWords) {
  builder::Description shop = Shop();
  PutOnServer(shop.tables[1], u"till", u"secret");
  // Leaves a logon waiting, without which the failures set up below would have no engine logon to
  // strike.
  ASSERT_EQ(LogonTo(shop).answer, kNeedsInput);

  faults_->Fail("Logon::GetUIProperties", qe::kLogonFailed, u"The account is locked.");
  EXPECT_EQ(connection_.FetchDialog(LogonInput::At(u"here")).answer,
            "221 [221 Query engine: The account is locked.]");

  // Without words of the engine's the code is the general one. Records are chained, newest first.
  DbErrorInfo* error = nullptr;
  DbPropertyCollection* update = nullptr;
  // Every call passes the same error pointer, so records of several failures gather in one chain.
  const auto request = [&] {
    return host_.DbHandleUIPropertyRequest(connection_.get(), 1, u"UserId", _, u"en",
                                           LogonInput::At(u"here").get()->properties, &update,
                                           &error);
  };
  EXPECT_EQ(request(), kDbOk);
  faults_->Fail("Logon::HandleUIPropertyRequest", E_ABORT, u"Stopped.");
  EXPECT_EQ(request(), kDbAborted);
  faults_->Fail("Logon::HandleUIPropertyRequest", E_INVALIDARG);
  const DbResultCode last = request();
  // The code 11 comes from E_INVALIDARG, which had no text. The record with 20 is still there from
  // the E_ABORT request before it.
  EXPECT_EQ(host_.TakeAnswer(last, error),
            "11 [11 " + kCannotConnect + "] [20 Query engine: Stopped.]");
}

}  // namespace
}  // namespace tsdb::host
