// No password and no connection string reaches an error text or a message box.
#include "end_to_end/sqlite/sqlite_fixture.h"
#include "foundation/bytes/byte_writer.h"
#include "support/dictionary/memory_service.h"

namespace tsdb::host {
namespace {

// Gives the tests a server that wants a password, and gathers what a user could get to see: the
// answers' texts and the recorded message boxes.
class SecretsTest : public SqliteTest {
 protected:
  // The orders lie on a server whose password is "sesame".
  LogonInput ShopWithPassword(const char16_t* password) {
    builder::Description shop = Shop();
    ThrowIfFailed(setup_->AddDatabase(u"till", u"shop", root_.Path(u"orders.db").c_str(), u"clerk",
                                      u"sesame"));
    // Index 1 is the orders table only until the swap below, so this must come first.
    shop.tables[1].source = builder::OnServer{u"till", u"shop", u"clerk"};
    std::swap(shop.tables[0], shop.tables[1]);
    // The password that the host offers, which need not be the one that the server wants.
    return LogonInput::At(Write(shop)).Text(u"Password", password);
  }

  Answer AskAbout(LogonInput input) {
    DbPropertyCollection* update = nullptr;
    const Answer answer = host_.Call(host_.DbHandleUIPropertyRequest, connection_.get(), 1,
                                     u"UserId", _, u"en", input.get()->properties, &update);
    // Reached after a refusal too; update is still null if the call set nothing.
    host_.DbFreePropertyCollection(update);
    return answer;
  }

  // Every secret of these tests begins with "sesam".
  void ExpectNoSecretIn(std::string shown) const {
    // The boxes are not cleared here, so a check also covers those of earlier rounds.
    for (const BoxRecorder::Box& box : boxes_.boxes()) shown += ToUtf8(box.caption + box.text);
    EXPECT_EQ(shown.find("sesam"), std::string::npos) << shown;
  }
};

TEST_F(SecretsTest, AnEngineTextThatRepeatsASecretIsWithheld) {
  // "typo one" is given at this logon and the other secrets only in the dialog, so the texts below
  // repeat secrets from both sources.
  ASSERT_EQ(connection_.Logon(ShopWithPassword(u"typo one").OnTab()).answer.code, 202);
  const LogonInput dialog = LogonInput()
                                .Text(u"Session Password", u"typo two")
                                .Text(u"Connection String", u"Server=till;Key=7")
                                .OnTab();

  // Withheld are texts that repeat a given secret, in whatever case, and one with a PWD that
  // nobody here entered. The last text speaks of a password but contains none, and must come
  // through whole.
  const std::string withheld = "221 [221 " + kCannotConnect + "]";
  const std::pair<const char16_t*, std::string> cases[] = {
      {u"Refused clerk/typo one@till.", withheld},
      {u"Refused TYPO TWO.", withheld},
      {u"Cannot open 'Server=till;Key=7'.", withheld},
      {u"Cannot open 'DSN=till;PWD=from elsewhere'.", withheld},
      {u"The password of clerk has expired.",
       "221 [221 Query engine: The password of clerk has expired.]"},
  };
  for (const auto& [text, expected] : cases) {
    // Fail replaces the earlier entry for the same call, so each round has its own text.
    faults_->Fail("Logon::HandleUIPropertyRequest", qe::kLogonFailed, text);
    faults_->Fail("Logon::GetUIProperties", qe::kLogonFailed, text);
    EXPECT_EQ(AskAbout(dialog), expected);
    EXPECT_EQ(connection_.FetchDialog(LogonInput::At(u"here")).answer, expected);
  }
}

TEST_F(SecretsTest, NoFailingEngineCallShowsThePassword) {
  const LogonInput wrong = ShopWithPassword(u"sesamo");
  const LogonInput right = LogonInput().Text(u"Password", u"sesame");
  Connection holder(host_);  // keeps the dictionary open, which is quicker
  holder.Logon(wrong);

  // Round n fails the nth engine call. If a round makes 40 calls, round 41 fails none, nthCall()
  // stays empty and the loop ends.
  for (int n = 1; n == 1 || !faults_->nthCall().empty(); ++n) {
    faults_->FailNth(n, qe::kLogonFailed, u"Refused clerk/sesamo.");
    std::string shown = connection_.Logon(wrong).answer.Text();
    shown += connection_.FetchDialog(wrong).answer.Text();
    shown += AskAbout(wrong).Text();
    // The right password lets a round get as far as reading, so that calls made there have their
    // turn to fail.
    shown += connection_.Logon(right).answer.Text();
    try {
      ReadJoin();
    } catch (const std::runtime_error& refusal) {
      shown += refusal.what();
    }
    // Makes the next round start from a fresh logon.
    connection_.Logoff();
    ExpectNoSecretIn(shown);
  }
}

TEST_F(SecretsTest, NoFailingCallOfTheMetadataServiceShowsTheConnectionString) {
  ByteWriter out;
  out.U16(0x201D).U16(1364).WideText(u"", 80).WideText(u"", 80).U32(0);
  out.WideText(u"D:\\shop.dc5\nSales", 260).WideText(u"", 260);
  // The connection string, the only secret in this logon data.
  const Bytes logonData = out.U16(0x2053).U16(22).WideText(u"key=sesame").Take();

  MemoryService service;
  service.views = {{.texts = {{metadata::Text::kName, u"Sales"}}, .securedName = u"Managers"}};
  do {
    // The service compares this count with failingCall, so it must start again in each round. The
    // loop ends after a round with fewer calls than failingCall, in which nothing failed.
    service.calls = 0;
    ++service.failingCall;
    ExpectNoSecretIn(connection_.Logon(LogonInput::Stored(logonData)).answer.Text());
    connection_.Logoff();
  } while (service.calls >= service.failingCall);
  // Shows that the checks above had boxes to look at.
  EXPECT_FALSE(boxes_.boxes().empty()) << "the view is secured";
}

}  // namespace
}  // namespace tsdb::host
