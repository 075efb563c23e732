/*
 * Takes containers apart into temporary member files and checks which damage is refused. Element
 * and Container build the bytes by hand, so a test can leave out, repeat or cut a member, and
 * Extract runs them through a new MemberFiles. The fixture then checks that the temporary files go
 * away with that object, after failed extractions too.
 */
#include "dictionary/storage/member_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "dictionary/storage/dictionary_tables.h"
#include "dictionary/storage/member_paths.h"
#include "foundation/files/file.h"
#include "foundation/files/file_system.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

std::string Element(int tag, std::string_view value) {
  // Tag and length take two bytes each, low byte first, so 0x400F becomes 0F 40. One element holds
  // at most 65535 bytes, and a larger member needs several.
  const std::string header = {static_cast<char>(tag), static_cast<char>(tag >> 8),
                              static_cast<char>(value.size()),
                              static_cast<char>(value.size() >> 8)};
  return header + std::string(value);
}

// Every member but the omitted, each of one byte.
std::string Container(const std::set<int>& omitted = {}) {
  std::string bytes;
  for (const TableSchema& table : AllTableSchemas()) {
    for (const MemberFile& file : ListMemberFiles(table, u"x.dbf")) {
      if (!omitted.contains(file.tag)) bytes += Element(file.tag, "m");
    }
  }
  return bytes;
}

class MemberFilesTest : public testing::Test {
 protected:
  void TearDown() override {
    // The files are deleted along with their owner, so it has to go before they are counted.
    files.reset();
    EXPECT_EQ(root.TemporaryFiles(), std::vector<std::string>());
  }

  bool Extract(const std::string& container, bool legacy = false) {
    files = std::make_unique<MemberFiles>();
    return files->MakeTempBase() && files->ExtractMembers(root.Write(u"a.dc5", container), legacy);
  }

  KStringW PathOf(std::u16string_view member) const { return files->GetMemberPrefix() + member; }

  ScopedSystemRoot root;
  std::unique_ptr<MemberFiles> files;
};

TEST_F(MemberFilesTest, JoinsAMembersElementsAndSkipsUnknownOnes) {
  // Two elements in a row with one tag form one member of 65520 + 2 = 65522 bytes. The container
  // that follows omits the tag, as a later repetition would be refused.
  const std::string large = Element(0x400F, std::string(65520, 'a')) + Element(0x400F, "bc");
  ASSERT_TRUE(Extract(Element(0x1234, "?") + large + Container({0x400F}) + Element(0x4003, "")));
  EXPECT_TRUE(files->AllMemberFilesExist(false));

  CKFile file;
  ASSERT_EQ(file.Open(PathOf(u"fld.dbf"), CFile::kModeRead), kOk);
  EXPECT_EQ(file.GetLength(), 65522);
}

TEST_F(MemberFilesTest, WhatAMissingMemberMeans) {
  // Without its data file the security table still counts as complete, but with the data file
  // there, its index and memo are needed too. A lost dta.dbf is noticed by the completeness check
  // alone, whereas a lost dta.mdx already fails the extraction.
  const struct {
    const char* what;
    std::set<int> omitted;
    bool extracts;
    bool complete;
  } cases[] = {
      {"ppm and ptp", {0x4018, 0x6018, 0x7000, 0x4019, 0x6019}, true, true},
      {"all of scr", {0x401C, 0x601C, 0x7002}, true, true},
      {"scr.dbf", {0x401C}, true, true},
      {"scr.mdx", {0x601C}, true, false},
      {"scr.dbt", {0x7002}, true, false},
      {"dta.dbf", {0x401D}, true, false},
      {"dta.mdx", {0x601D}, false, false},
      {"tsy.dbf", {0x4000}, false, false},
      {"qry.mdx", {0x6009}, false, false},
      {"pfm.dbt", {0x7001}, false, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(Extract(Container(test.omitted)), test.extracts);
    EXPECT_EQ(files->AllMemberFilesExist(false), test.complete);
  }
}

TEST_F(MemberFilesTest, AnAbsentSecurityTableBecomesAnEmptyOne) {
  ASSERT_TRUE(Extract(Container({0x401C})));
  TableFile<SecurityRow> scr(DictTableId::kScr);
  // A disabled table reads as empty without touching a file, which would make this test pass for
  // nothing.
  scr.SetDisabled(false);
  ASSERT_TRUE(OpenDictTable(scr, files->GetMemberPrefix(), OpenMode::kRead));
  EXPECT_FALSE(scr.ReadFirst());
  // ReadFirst answers false both for an empty table and for an error; this tells them apart.
  EXPECT_FALSE(scr.ReadFailed());
}

TEST_F(MemberFilesTest, LegacyModeTakesOnlyDataFiles) {
  // An index and a memo are left out, and neither is asked for in this mode. What remains is 24
  // data files and one more temporary file.
  ASSERT_TRUE(Extract(Container({0x6000, 0x7001}), /*legacy=*/true));
  EXPECT_TRUE(files->AllMemberFilesExist(true));
  EXPECT_EQ(root.TemporaryFiles().size(), 1U + 24U);
}

TEST_F(MemberFilesTest, RefusesADamagedContainer) {
  const std::string whole = Container();
  // The cuts fall inside elements and also between them, where just the later members are lost.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(Extract(whole.substr(0, length))) << "cut at " << length;
  }
  const std::string extra = Element(0x1234, "extra");
  // An unknown element is skipped when whole, so the cuts stop one byte short of it. They start at
  // 1, since adding nothing leaves a good container.
  for (std::size_t length = 1; length < extra.size(); ++length) {
    EXPECT_FALSE(Extract(whole + extra.substr(0, length))) << "extra cut at " << length;
  }
  EXPECT_FALSE(Extract(whole + Element(0x4000, "again")));
  EXPECT_FALSE(Extract(Element(0, "") + whole));
}

TEST_F(MemberFilesTest, RefusesAListedMemberThatIsShortOrMissing) {
  // fld.dbf in two elements, listed with its size, then every other member.
  const std::string first = Element(0x400F, std::string(65520, 'a'));
  const std::string second = Element(0x400F, "bc");
  // A list entry is six bytes, low bytes first: the tag in two and the size in four, because a
  // joined member can outgrow the length of one element.
  const auto entry = [](int tag, std::uint32_t size) {
    return std::string{static_cast<char>(tag),        static_cast<char>(tag >> 8),
                       static_cast<char>(size),       static_cast<char>(size >> 8),
                       static_cast<char>(size >> 16), static_cast<char>(size >> 24)};
  };
  const std::string rest = Container({0x400F});
  const std::string list = Element(0x3FFF, entry(0x400F, 65522) + entry(0x4000, 1));

  ASSERT_TRUE(Extract(list + first + second + rest));
  // Every element here is whole, so it takes the list to notice the loss: 65520 bytes arrived
  // where 65522 are listed. Members that are not in the list are still accepted.
  EXPECT_FALSE(Extract(list + first + rest)) << "cut between its elements";
  EXPECT_FALSE(Extract(list + rest)) << "without it";
  EXPECT_FALSE(
      Extract(Element(0x3FFF, entry(0x4000, 1) + entry(0x4000, 1)) + first + second + rest))
      << "listed twice";
  EXPECT_FALSE(Extract(Element(0x3FFF, "abc") + first + second + rest)) << "a cut list";
}

TEST_F(MemberFilesTest, DoesNotAdoptAFileThatSomeoneElsePutInAMembersPlace) {
  files = std::make_unique<MemberFiles>();
  ASSERT_TRUE(files->MakeTempBase());
  // The temporary CKFile closes at the end of the statement, which leaves an empty scr.dbf in the
  // way.
  ASSERT_EQ(CKFile().Open(PathOf(u"scr.dbf"), CFile::kModeCreate | CFile::kModeWrite), kOk);
  EXPECT_FALSE(files->ExtractMembers(root.Write(u"a.dc5", Container()), false));
}

TEST_F(MemberFilesTest, AFileFaultNeverCostsTheSecurityRows) {
  const std::u16string path = root.Write(u"a.dc5", Container());
  // Fails the first file operation, then the second and so on, until a run ends without reaching
  // the fault. An extraction may fail or get over the fault, but if it succeeds, scr.dbf must hold
  // its one byte and not have been replaced by an empty table.
  for (int n = 1;; ++n) {
    MemberFiles members;
    ASSERT_TRUE(members.MakeTempBase());
    bool extracted = false;
    {
      const FileFault fault(n);
      extracted = members.ExtractMembers(path, false);
      if (!fault.fired()) break;
    }
    // The fault is out of scope by now and cannot hit the reads that check the result.
    if (!extracted) continue;
    CKFile scr;
    ASSERT_EQ(scr.Open(members.GetMemberPrefix() + u"scr.dbf", CFile::kModeRead), kOk);
    EXPECT_EQ(scr.GetLength(), 1) << "fault " << n;
  }
}

TEST(MemberPaths, ADotInAFolderIsNoExtension) {
  EXPECT_TRUE(StripExtension(u"C:\\a.b\\c.d.tmp") == u"C:\\a.b\\c.d");
  // The last dot counts as an extension only behind the last backslash, slash or colon.
  for (const std::u16string_view path : {u"C:\\a.b\\c", u"a.b/c", u"a.b:c", u""}) {
    EXPECT_TRUE(StripExtension(path) == path);
  }
}

}  // namespace
}  // namespace tsdb
