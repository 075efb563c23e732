/*
 * Logs on to dictionaries that are whole, lost, damaged, secured or without an engine, and checks
 * the answer, the properties and the logon data that come back. The logon data of one reply is the
 * input of later calls: Stored leads to the dictionary file again, Cached to the copy inside the
 * data. Dictionaries are files below root_, while faults_ makes chosen engine calls fail and
 * counts them. LogonTo writes shop.dc5 anew for each call, so a test that changes the description
 * must log on again to see the change.
 */
#include "end_to_end/any_engine/fixed_rows_fixture.h"
#include "platform/system/files.h"

namespace tsdb::host {
namespace {

using LogonTest = FixedRowsTest;

TEST_F(LogonTest, DescribesTheDialogThatChoosesADictionary) {
  const std::string browser =
      "{PropInfo_UiControlType=7, "
      "PropInfo_FileBrowseFilter=Dictionary/Panoview Files|*.dc5;*.pnv|}";
  EXPECT_EQ(
      connection_.FetchDialog({}).properties,
      (Lines{"PropInfo_DialogCaption=Choose Dictionary",
             "={PropInfo_Tab=, PropInfo_TabProperties={Dictionary Location=" + browser + "}}"}));

  const Bytes data = LogonTo(Shop()).logonData;
  // shop.dc5 still exists here: stored logon data is enough to bring up the second tab, filled
  // with the path from the data.
  EXPECT_EQ(connection_.FetchDialog(LogonInput::Stored(data)).properties.at(1),
            "Dictionary Not Found={PropInfo_Tab=, PropInfo_TabProperties={Dictionary Location=" +
                ToUtf8(root_.Path(u"shop.dc5")) + browser +
                ", Use Cached Dictionary=true{PropInfo_UiControlType=6}}}");
}

TEST_F(LogonTest, ALengthWithoutBytesStillTellsOfALostDictionary) {
  DbPropertyCollection none = {.size = sizeof none};
  // The data pointer is left out and therefore null, while the length claims 9 bytes. The length
  // alone selects the tab for a lost dictionary, and there is nothing behind the pointer to read.
  const DbLogonInfo incoming = {.size = sizeof incoming, .properties = &none, .logonDataLength = 9};
  DbLogonInfo* dialog = nullptr;
  ASSERT_EQ(host_.Call(host_.DbFetchLogonUIInfo, _, &incoming, u"", u"en", &dialog), "0");
  EXPECT_EQ(ToUtf8(dialog->properties->items[1]->name), "Dictionary Not Found");
  host_.DbFreeLogonInfo(dialog);
}

TEST_F(LogonTest, FindsTheDictionaryInEveryWayThatAHostNamesIt) {
  const std::u16string path = Write(Shop());
  const Bytes data = connection_.Logon(LogonInput::At(path)).logonData;
  const auto tablesAfter = [&](const LogonInput& input) {
    connection_.Logoff();
    connection_.Logon(input).answer.ThrowUnlessOk();
    return connection_.TableNames();
  };

  const Lines tables = {"Customers", "Orders"};
  EXPECT_EQ(tablesAfter(LogonInput::At(path).OnTab()), tables);
  EXPECT_EQ(tablesAfter(LogonInput::At(u"").Text(u"Data File", path)), tables);
  EXPECT_EQ(tablesAfter(LogonInput::Stored(data)), tables);
  connection_.Logoff();
  // With the file gone, the tables of the last logon can come only from the copy in the logon
  // data.
  ASSERT_TRUE(DeleteFileW(path.c_str()));
  EXPECT_EQ(tablesAfter(LogonInput::Cached(data)), tables);
}

TEST_F(LogonTest, ATranslationChangesTheMessagesButNotThePropertyNames) {
  const Bytes data = LogonTo(Shop()).logonData;
  connection_.Logoff();
  ASSERT_TRUE(DeleteFileW(root_.Path(u"shop.dc5").c_str()));

  // With the file deleted, the logon succeeds only if the flag is understood, so both the English
  // and the translated name are accepted. The dialog still writes the English one.
  for (const char16_t* name : {u"Use Cached Dictionary", u"Exemplari servato utere"}) {
    Connection latin(host_, u"la");
    EXPECT_EQ(latin.Logon(LogonInput::Stored(data).Flag(name, true)).answer, "0");
    Command command{"Orders.Unknown"};
    EXPECT_EQ(latin.Build(command), "11 [11 Quaestio non facta]");
    EXPECT_NE(latin.FetchDialog(LogonInput::Stored(data)).properties.at(1).find("Use Cached"),
              std::string::npos);
  }
}

TEST_F(LogonTest, RefusesWhatNamesNoUsableDictionary) {
  EXPECT_EQ(connection_.Logon({}).answer,
            "30 [30 Invalid incoming logon information, binary logon data required but is empty.]");
  EXPECT_EQ(connection_.Logon(LogonInput::At(root_.Write(u"junk.dc5", "junk"))).answer,
            kDictionaryNotOpened);

  builder::Description viewless = Shop();
  viewless.views.clear();
  EXPECT_EQ(LogonTo(viewless).answer, kDictionaryNotOpened);
  EXPECT_EQ(connection_.get(), nullptr);
}

TEST_F(LogonTest, ASecuredViewIsExplainedOnlyToAUserWhoIsPresent) {
  builder::Description secured = Shop();
  secured.security = {{.id = 0, .type = 3, .formulaName = u"Mine"}};
  EXPECT_EQ(LogonTo(secured).answer, kDictionaryNotOpened);
  EXPECT_TRUE(boxes_.boxes().empty());

  // The start mode belongs to the driver and not to a connection: connection_ was made for host_,
  // yet its next logon shows the box while interactive lives. The answer to the host is the same
  // in both modes.
  const Host interactive(kDbRuntimeStoredLogons);
  EXPECT_EQ(LogonTo(secured).answer, kDictionaryNotOpened);
  ASSERT_EQ(boxes_.boxes().size(), 1U);
  EXPECT_EQ(boxes_.boxes()[0].text, u"Opening Secured Pano Views is not allowed.");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"Dictionary/Panoview");
}

TEST_F(LogonTest, WithoutAnEngineOnlyTheCatalogueWorks) {
  registration_.reset();
  const std::string noEngine = "11 [11 System error, data engine is not initialized.]";
  const LogonReply reply = LogonTo(Shop());
  EXPECT_EQ(reply.answer, noEngine);
  // The logon fails and still leaves a connection that can list tables, along with logon data for
  // the host to keep.
  EXPECT_FALSE(reply.logonData.empty());

  EXPECT_EQ(connection_.TableNames(), (Lines{"Customers", "Orders"}));
  Command command{"Orders.ID"};
  EXPECT_EQ(connection_.Build(command), noEngine);
  EXPECT_EQ(connection_.Logon(LogonInput::At(u"x")).answer, "202 [202 " + kCannotConnect + "]");
}

TEST_F(LogonTest, AnEngineThatRefusesItsSettingsFailsTheLogon) {
  faults_->Fail("Engine::GetProperties", E_FAIL, nullptr, 1);
  EXPECT_EQ(LogonTo(Shop()).answer, "11");
}

TEST_F(LogonTest, AFolderIsNamedAsAServerAndAnotherDictionaryAsAFile) {
  faults_->Fail("Logon::Logon", qe::kLogonFailed);
  builder::Description shop = Shop();
  shop.tables[0].source = builder::InFolder{u"C:\\data\\"};
  shop.tables[0].driver = u"QXIRJET.DLL";
  const Lines folder = LogonTo(shop).properties;
  EXPECT_EQ(folder.at(2), "PreQEServerName=C:\\data\\");
  EXPECT_EQ(folder.at(3), "PreQEServerType=tsdb_q2bjet.dll");

  shop.tables[0].source = builder::InDictionary{u"C:\\data\\other.mdb", u"People"};
  EXPECT_EQ(LogonTo(shop).properties.at(2), "Data File=C:\\data\\other.mdb");
}

TEST_F(LogonTest, OneKindOfFileIsNeverLoggedOnToWithTheHostsPropertiesAlone) {
  const auto databasesVisited = [&](const char16_t* driver) {
    builder::Description shop = Shop();
    shop.tables[0].driver = driver;
    connection_.Logoff();
    const int before = faults_->Count("Engine::CreateLogon");
    EXPECT_EQ(connection_.Logon(LogonInput::At(Write(shop)).Text(u"Data File", u"my.db")).answer,
              "0");
    // The counter runs on through the test, so only the difference belongs to this logon. With the
    // same Data File from the host, q2bdbf.dll needs one logon object and QXBBDE.DLL two.
    return faults_->Count("Engine::CreateLogon") - before;
  };
  EXPECT_EQ(databasesVisited(u"q2bdbf.dll"), 1);
  EXPECT_EQ(databasesVisited(u"QXBBDE.DLL"), 2);
}

TEST_F(LogonTest, TwoLogonsMatchWhenTheyNameOneDictionary) {
  const Bytes data = LogonTo(Shop()).logonData;
  const auto match = [&](LogonInput first, LogonInput second) {
    DbFlag flag = -1;
    EXPECT_EQ(host_.DbMatchLogonInfo(first.get(), second.get(), u"", u"", u"", this, &flag), kDbOk);
    return flag;
  };
  EXPECT_EQ(match(LogonInput::At(root_.Path(u"SHOP.DC5")).OnTab(), LogonInput::Stored(data)), 1);
  EXPECT_EQ(match(LogonInput::At(root_.Path(u"other.dc5")), LogonInput::Stored(data)), 0);
  // Two inputs without a path are equal, but they name no dictionary and so do not match.
  EXPECT_EQ(match(LogonInput::At(u""), LogonInput::At(u"")), 0);
}

}  // namespace
}  // namespace tsdb::host
