/*
 * Exercises logons of the query engine over an SQLite backend, then loads the built engine library
 * the way a COM host would. Logon() makes a logon from text properties and returns the result of
 * logging it on, while Logons() lists the logons the engine holds afterwards; both use the engine
 * that the fixture builds anew for each test. The server test depends on its order: the refused
 * attempt leaves a logon behind to ask with, and the accepted one must not add a second.
 */
#include <gtest/gtest.h>

#include "platform/system/libraries.h"
#include "query_engine/objects/collection.h"
#include "query_engine/sqlite/sqlite_backend.h"
#include "support/engine/sqlite_file.h"
#include "support/engine/test_engine.h"
#include "support/platform/scoped_system_root.h"

namespace tsdb::qe {
namespace {

class LogonTest : public testing::Test {
 protected:
  // The members are built before this body runs, so file_ already has its path under root_.
  LogonTest() { WriteSqliteFile(file_, "CREATE TABLE t(x)"); }

  HRESULT Logon(TestEngine::TextProperties properties) {
    return engine_.MakeLogon(properties)->Logon(0);
  }
  std::vector<ComPtr<ILogon>> Logons() {
    return ItemsOf<ILogon>(*Read(*engine_, &IEngine::GetLogons));
  }

  // Declared first because file_ takes its path from it; it is also destroyed last, after the
  // engine.
  ScopedSystemRoot root_;
  const std::u16string file_ = root_.Path(u"t.sqlite");
  TestEngine engine_{MakeSqliteBackend()};
};

TEST_F(LogonTest, NeedsAnSqliteFileAndNeverCreatesOne) {
  // The right path under another property name gets a code of its own, not kDatabaseNotFound.
  EXPECT_EQ(Logon({{u"Dictionary Location", file_}}), MakeHResult(0x80049000));
  EXPECT_EQ(Logon({{kDataFile, root_.Path(u"absent.sqlite")}}), kDatabaseNotFound);
  EXPECT_EQ(Logon({{kDataFile, u":memory:"}}), kDatabaseNotFound);
  EXPECT_EQ(Logon({{kDataFile, root_.Write(u"text", std::string(200, 'x'))}}), kDatabaseNotFound);
  EXPECT_EQ(Logon({{kDataFile, file_}}), S_OK);
  // Neither the absent path nor ":memory:" may have left a new file behind.
  EXPECT_EQ(root_.Files(), (std::vector<std::string>{"t.sqlite", "text"}));
}

TEST_F(LogonTest, AServerAsksUntilItGetsThePasswordAndThenMatches) {
  engine_.setup().AddDatabase(u"Main", u"sales", file_.c_str(), u"ann", u"Secret");
  // Spelled MAIN here and Main at the logon, so the match at the end also shows that case does not
  // count.
  const auto anonymous = engine_.MakeLogon({{kServerName, u"MAIN"}, {kDatabaseName, u"sales"}});
  ComPtr<ILogon> match;
  EXPECT_TRUE(FAILED(engine_->MatchLogon(anonymous.get(), 0, match.Receive())));
  EXPECT_EQ(Logon({{kServerName, u"Main"}, {kDatabaseName, u"other"}}), kDatabaseNotFound);

  const auto logonWith = [&](std::u16string_view password) {
    return Logon({{kServerName, u"Main"},
                  {kDatabaseName, u"sales"},
                  {kUserId, u"ann"},
                  {kPassword, password}});
  };
  // Only the case of the first letter is wrong, and the answer is a request for more input.
  EXPECT_EQ(logonWith(u"secret"), kMoreLogonInputNeeded);
  ASSERT_EQ(Logons().size(), 1u);
  const auto dialog = ItemsOf<IProperty>(*Read(*Logons()[0], &ILogon::GetUIProperties));
  EXPECT_EQ(Read(*dialog.back(), &IProperty::GetName), kPassword);
  // The refused password is not offered back in the dialog.
  EXPECT_EQ(SysStringLen(Read(*dialog.back(), &IProperty::GetValue).bstrVal), 0u);

  EXPECT_EQ(logonWith(u"Secret"), S_OK);
  // Still one: the second attempt came from a new MakeLogon call, yet the list has not grown.
  EXPECT_EQ(Logons().size(), 1u);
  ASSERT_EQ(engine_->MatchLogon(anonymous.get(), 0, match.Receive()), S_OK);
  EXPECT_EQ(Read(*match, &ILogon::GetNeedsLogon), 0);
}

TEST_F(LogonTest, CapabilitiesOutlastClearingTheProperties) {
  engine_.setup().SetCapability(kSortLinksByLevel, VARIANT_TRUE);
  const auto properties = Read(*engine_.MakeLogon(), &ILogon::GetProperties);
  properties->Clear();
  ComPtr<IUnknown> item;
  ASSERT_EQ(properties->Item(Variant::Text(kSortLinksByLevel), item.Receive()), S_OK);
  // VARIANT_TRUE is -1, not 1.
  EXPECT_EQ(Read(*Require<IProperty>(item.get()), &IProperty::GetValue).boolVal, -1);
}

TEST(EngineLibrary, GivesAHostTheClassToRegister) {
  const HMODULE library = LoadLibraryW(kEngineLibrary);
  ASSERT_NE(library, nullptr);
  {
    const auto getClassObject = reinterpret_cast<GetClassObjectFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, kGetClassObjectExport)));
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(getClassObject(kEngineClass, IClassFactory::kIid, factory.ReceiveVoid()), S_OK);
    const ScopedClassRegistration registration(kEngineClass, factory);

    ComPtr<IEngine> engine;
    ASSERT_EQ(CoCreateInstance(kEngineClass, nullptr, CLSCTX_INPROC_SERVER, IEngine::kIid,
                               engine.ReceiveVoid()),
              S_OK);
    ComPtr<ICollection> properties;
    engine->GetProperties(0, properties.Receive());
    for (const char16_t* name : {u"ThreadSafe Mode", u"Runtime Location"}) {
      ComPtr<IUnknown> item;
      EXPECT_EQ(properties->Item(Variant::Text(name), item.Receive()), S_OK);
    }
  }
  // Must follow the block above, whose end drops the registration and the objects whose code lives
  // in the library.
  FreeLibrary(library);
}

}  // namespace
}  // namespace tsdb::qe
