// A host may run for months: whatever it repeats must leave the heap as it was.
#include <functional>

#include "end_to_end/sqlite/sqlite_fixture.h"

// Null without the address sanitizer. It is exact and counts every kind of block, texts and host
// records included, where the C library's own figure moves with its caches.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace tsdb::host {
namespace {

class MemoryTest : public SqliteTest {
 protected:
  MemoryTest() {
    // The bare engine: the one that can fail wraps its columns anew for each record.
    registration_.emplace(qe::kEngineClass, QueryAs<IClassFactory>(setup_.get()));
    builder::Description shop = Shop();
    shop.formulas = {
        {u"Orders", u"Total", u"numberVar total := total + {Orders.Price}"},
        {u"Customers", u"Label", u"UpperCase(Left({Customers.Name}, 2)) & '-' & {Orders.ID}"}};
    path_ = Write(shop);
  }

  void SetUp() override {
    if (!__sanitizer_get_current_allocated_bytes) GTEST_SKIP() << "needs the sanitized build";
  }

  // The bytes by which the heap grows over many rounds, once a few have filled the caches.
  static std::ptrdiff_t GrowthOf(const std::function<void()>& round) {
    for (int i = 0; i < 3; ++i) round();
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    for (int i = 0; i < 20; ++i) round();
    return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes() - before);
  }

  void ReadEverything(const Rowset& rowset) const { EXPECT_EQ(rowset.ReadAll().size(), 3U); }

  void LogonAndRead(const LogonInput& input) const {
    Connection connection(host_);
    ASSERT_EQ(connection.Logon(input).answer, "0");
    ReadEverything(Rowset(connection, Everything()));
  }

  static Command Everything() {
    return {"Orders.Placed", "Orders.Total", "Customers.Name", "Customers.Label"};
  }

  std::u16string path_;
};

TEST_F(MemoryTest, TheMeasureSeesWhatIsKept) {
  std::vector<std::vector<char>> kept;
  EXPECT_GE(GrowthOf([&] { kept.emplace_back(100); }), 2000);
}

TEST_F(MemoryTest, TheHeapDoesNotGrowWithRecordsOrBuilds) {
  ASSERT_EQ(connection_.Logon(LogonInput::At(path_)).answer, "0");
  EXPECT_EQ(GrowthOf([&] { ReadEverything(Rowset(connection_, Everything())); }), 0);

  const Rowset rowset(connection_, Everything());
  EXPECT_EQ(GrowthOf([&] { ReadEverything(rowset); }), 0);
}

TEST_F(MemoryTest, AValueReadOverAnotherFreesIt) {
  ASSERT_EQ(connection_.Logon(LogonInput::At(path_)).answer, "0");
  const Rowset rowset(connection_, Everything());
  ASSERT_EQ(rowset.Move(kDbMoveFirst), kDbOk);
  Variant value;
  for (const std::size_t field : {2, 3}) {  // a database field's text and a formula's
    EXPECT_EQ(GrowthOf([&] { EXPECT_EQ(rowset.ReadOver(field, value), kDbOk); }), 0) << field;
    EXPECT_EQ(value.vt, VT_BSTR);
  }
}

TEST_F(MemoryTest, TheHeapDoesNotGrowWithLogons) {
  const auto logon = [&] { LogonAndRead(LogonInput::At(path_)); };
  EXPECT_EQ(GrowthOf(logon), 0);

  const Bytes logonData = connection_.Logon(LogonInput::At(path_)).logonData;
  EXPECT_EQ(GrowthOf(logon), 0) << "while another connection keeps the dictionary open";
  connection_.Logoff();

  root_.Write(u"shop.dc5", "no longer a dictionary");
  const auto restore = [&] {
    const BoxRecorder refusals;  // takes the messages about the file away with it
    LogonAndRead(LogonInput::Cached(logonData));
  };
  EXPECT_EQ(GrowthOf(restore), 0);
}

}  // namespace
}  // namespace tsdb::host
