// Logging on again from the logon data that a report has stored.
#include <filesystem>

#include "end_to_end/sqlite/sqlite_fixture.h"

namespace tsdb::host {
namespace {

// The tests obtain logon data from a logon that succeeds, then move, delete or damage what it
// relies on and log on again with those bytes.
class RestoreTest : public SqliteTest {
 protected:
  // The logon data of a dictionary whose file is gone afterwards.
  Bytes LogonDataOfDeleted(const builder::Description& description) {
    const LogonReply reply = LogonTo(description);
    EXPECT_EQ(reply.answer, "0");
    // The connection lets go of the dictionary before its file is removed, so later logons cannot
    // profit from one that is still open.
    connection_.Logoff();
    std::filesystem::remove(root_.NativePath(u"shop.dc5"));
    return reply.logonData;
  }

  // Logging off first makes the result depend on the input and the files alone. Tests also call
  // this after a refusal, when there is no connection to end.
  LogonReply LogonAnew(LogonInput input, const std::u16string& reportFolder = {}) {
    connection_.Logoff();
    return connection_.Logon(std::move(input), reportFolder);
  }
};

TEST_F(RestoreTest, FindsADictionaryThatMovedWithTheReport) {
  const std::u16string tail = u"\\dictionaries\\shop.dc5";
  // Reports and dictionaries are sister folders under "old", so renaming "old" leaves the relative
  // path from one to the other intact.
  Bytes data = LogonAnew(LogonInput::At(Write(Shop(), u"old" + tail)), root_.Path(u"old\\reports"))
                   .logonData;
  connection_.Logoff();

  // The folder name fills the path up to about 120 characters: with a root of 40 and the tail of
  // 22 it gets 58. The assertion keeps the unsigned subtraction from wrapping round.
  const std::size_t fixedLength = root_.Path().size() + tail.size();
  ASSERT_LT(fixedLength, 120U);
  const std::u16string folder(120 - fixedLength, u'n');
  std::filesystem::rename(root_.NativePath(u"old"), root_.NativePath(folder));
  const std::string moved = ToUtf8(root_.Path(folder + tail));

  // The third time there is no report folder to start from: the whole new path must be on record.
  const std::u16string reports = root_.Path(folder + u"\\reports");
  for (const std::u16string& reportFolder : {reports, reports, std::u16string()}) {
    const LogonReply reply = LogonAnew(LogonInput::Stored(data), reportFolder);
    ASSERT_EQ(reply.answer, "0");
    EXPECT_EQ(reply.properties, Lines{"Dictionary Location=" + moved});
    EXPECT_EQ(connection_.ServerName(), moved);
    EXPECT_EQ(ReadJoin(), kJoin);
    data = reply.logonData;
  }
}

TEST_F(RestoreTest, TheCachedCopyStandsInForADeletedFile) {
  // The help texts alone are more than the 65520 bytes of one element of the stream.
  builder::Description shop = Shop();
  for (int i = 0; i < 300; ++i) {
    shop.tables[0].fields.push_back(
        {.name = u"Spare" + FromUtf8(std::to_string(i)), .help = std::u16string(240, u'h')});
  }
  Bytes data = LogonDataOfDeleted(shop);
  // 300 texts of 240 characters make at least 72000 bytes, so this proves that the help texts
  // really are in the data.
  ASSERT_GT(data.size(), 300U * 240U);

  const LogonReply refused = LogonAnew(LogonInput::Stored(data));
  EXPECT_EQ(refused.answer, kDictionaryNotOpened);
  // A refusal hands the data back unchanged, so the host does not lose the copy it holds.
  EXPECT_EQ(refused.logonData, data);

  // The second round runs on data written by a logon that itself had no file, so the cached copy
  // must be passed on whole.
  for (int round = 0; round < 2; ++round) {
    const LogonReply reply = LogonAnew(LogonInput::Cached(data).OnTab());
    ASSERT_EQ(reply.answer, "0");
    EXPECT_EQ(ReadJoin(), kJoin);
    EXPECT_EQ(connection_.Fields("Customers").back().heading, std::string(240, 'h'));
    data = reply.logonData;
  }
}

TEST_F(RestoreTest, LogonDataCutAtAnyLengthIsRefused) {
  Bytes data = LogonDataOfDeleted(Shop());
  // The uncut data has to work first, or the refusals below would say nothing about the cutting.
  ASSERT_EQ(LogonAnew(LogonInput::Cached(data)).answer, "0");

  // One byte goes before each attempt, so the lengths run from one below the full size down to an
  // empty array.
  while (!data.empty()) {
    data.pop_back();
    ASSERT_EQ(LogonAnew(LogonInput::Cached(data)).answer, kDictionaryNotOpened) << data.size();
    ASSERT_EQ(connection_.get(), nullptr);
  }
}

TEST_F(RestoreTest, TheRuntimeLocationDecidesBetweenLocationAndCachedCopy) {
  const Bytes data = LogonDataOfDeleted(Shop());
  builder::Description other = Shop();
  // With a single table in its view, this dictionary can be told from the cached one by
  // TableNames.
  other.views[0].tables = {u"Orders"};
  const std::u16string otherPath = Write(other, u"other.dc5");
  const LogonInput both = LogonInput::Cached(data).Text(u"Dictionary Location", otherPath);
  const LogonInput lost = LogonInput::At(root_.Path(u"lost.dc5")).Data(data);

  ASSERT_EQ(LogonAnew(both).answer, "0");
  EXPECT_EQ(connection_.TableNames(), (Lines{"Customers", "Orders"}));
  EXPECT_EQ(LogonAnew(lost).answer, kDictionaryNotOpened);

  // From here on the location is tried first. So "both" opens other.dc5, while "lost", whose file
  // does not exist, falls back on the copy in its data.
  const Host locating(kDbRuntimeLocationFirst);
  ASSERT_EQ(LogonAnew(both).answer, "0");
  EXPECT_EQ(connection_.TableNames(), Lines{"Orders"});
  const LogonReply restored = LogonAnew(lost);
  ASSERT_EQ(restored.answer, "0");
  EXPECT_EQ(connection_.TableNames(), (Lines{"Customers", "Orders"}));
  const std::string recorded = ToUtf8(root_.Path(u"shop.dc5"));
  // The reply names the path recorded in the logon data, not the lost.dc5 that was asked for.
  EXPECT_EQ(restored.properties, Lines{"Dictionary Location=" + recorded});
  EXPECT_EQ(connection_.ServerName(), recorded);
}

TEST_F(RestoreTest, ADamagedConnectionStringNeverGivesAConnectionWithoutADictionary) {
  Bytes data = LogonDataOfDeleted(Shop());
  constexpr std::size_t kAfterDictionaryRecord = 4 + 684;
  // An empty connection string, a field count of 1, and then nothing.
  data.resize(kAfterDictionaryRecord);
  data.insert(data.end(), {0x53, 0x20, 0, 0, 0x28, 0x20, 2, 0, 1, 0});
  EXPECT_EQ(LogonAnew(LogonInput::Cached(data)).answer, kDictionaryNotOpened);
}

TEST_F(RestoreTest, AFailingFileOperationGivesARefusalOrSoundLogonData) {
  const std::u16string path = Write(Shop());
  // With the dictionary open elsewhere, what is left of a logon is the writing of its data.
  Connection holder(host_);
  const Bytes expected = holder.Logon(LogonInput::At(path)).logonData;
  // The holder may have temporary files of its own, so leftovers are judged against this list and
  // not against an empty one.
  const Lines heldFiles = root_.TemporaryFiles();

  int refusals = 0;
  for (int n = 1;; ++n) {
    const FileFault fault(n);
    const LogonReply reply = LogonAnew(LogonInput::At(path));
    // Each round lets a later file operation fail. Once n exceeds the number of operations in a
    // logon, nothing fires and the loop ends.
    if (!fault.fired()) break;
    EXPECT_EQ(root_.TemporaryFiles(), heldFiles) << n;
    // A logon that succeeds in spite of the fault must still deliver the same bytes as an
    // undisturbed one.
    if (reply.answer.code != kDbFailed) {
      EXPECT_EQ(reply.logonData, expected) << n;
      continue;
    }
    ++refusals;
    EXPECT_EQ(reply.answer, "11 [11 Can not process the dictionary.]") << n;
    EXPECT_EQ(connection_.get(), nullptr) << n;
    EXPECT_TRUE(reply.logonData.empty()) << n;
  }
  // Keeps the test from passing when the faults hit nothing that matters.
  EXPECT_GT(refusals, 5);
}

}  // namespace
}  // namespace tsdb::host
