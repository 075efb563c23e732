/*
 * Loads whole dictionaries from generated containers and varies rows, members, memory and file
 * access to see what a load accepts, refuses and leaves behind. A test goes from a Description to
 * Rows to Members, can alter the data at each stage, and hands it to the matching Open overload.
 * Fields and links load only when their table or link is opened, so many tests check a dictionary
 * before and after that step. SaveStream and LoadStream give a second route, which loads
 * everything and rebuilds the dictionary from bytes. TearDown demands that nothing is still open,
 * so a test keeps its references in local variables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "dictionary/model/dictionary_view_definition.h"
#include "dictionary/model/host_settings.h"
#include "dictionary/model/sample_stream.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/storage/xbase_dll.h"
#include "dictionary_builder/builder.h"
#include "foundation/text/path.h"
#include "platform/system/folders.h"
#include "platform/text/utf8.h"
#include "support/allocation/allocation_fault.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

using builder::Description;
using builder::Member;
using builder::Rows;

// Data and index of one table share the low byte, as 0x401C and 0x601C do, while a memo has a
// number of its own.
constexpr std::uint16_t kFldData = 0x400F;
constexpr std::uint16_t kScrData = 0x401C;
constexpr std::uint16_t kScrIndex = 0x601C;
constexpr std::uint16_t kScrMemo = 0x7002;

// One table of each physical kind.
Description Sample() {
  Description sample;
  // Tests address these by position: 0 is Orders, 1 Customers, 2 Remote and 3 Folder.
  sample.tables = {
      {u"Orders", builder::InFile{u"D:\\Data\\orders.dbf"}, {{u"ID"}, {u"Customer"}}},
      {u"Customers",
       builder::OnServer{u"server", u"sales", u"ann"},
       {{u"ID"}, {u"Name", kDbString, 20}},
       {{u"ById", {u"ID"}}}},
      {u"Remote", builder::InDictionary{u"D:\\Other\\other.dc5", u"There"}, {{u"Key"}}},
      {u"Folder", builder::InFolder{u"D:\\Docs\\all"}, {{u"File", kDbString}}},
  };
  sample.formulas = {{u"Orders", u"Net", u"{Orders.ID} * 2"}};
  sample.links = {{u"Orders", {u"Customer"}, u"Customers", {u"ById"}}};
  return sample;
}

Description WideSample(int extraFields) {
  Description sample = Sample();
  for (int i = 0; i < extraFields; ++i) {
    sample.tables[0].fields.push_back({FromUtf8("F" + std::to_string(i))});
  }
  return sample;
}

// The tag must be present, because the search result is dereferenced unchecked. The reference
// points into the vector and lasts only until that is reassigned or resized.
std::vector<std::uint8_t>& BytesOf(std::vector<Member>& members, std::uint16_t tag) {
  return std::find_if(members.begin(), members.end(),
                      [tag](const Member& member) { return member.tag == tag; })
      ->bytes;
}

// Works on its own copy, so the caller's list stays whole for the next case. A tag that does not
// occur is simply ignored.
std::vector<Member> Without(std::vector<Member> members, std::vector<std::uint16_t> tags) {
  std::erase_if(members, [&](const Member& member) {
    return std::find(tags.begin(), tags.end(), member.tag) != tags.end();
  });
  return members;
}

// Whether the library still had a tag open. It numbers its handles from 1 each time it is loaded.
bool CloseLeakedTag() {
  // Closing is the probe: XDB_OK means that the handle was open. The search stops at the first one
  // it finds, which is closed from then on.
  for (XDBHandle handle = 1; handle < 2000; ++handle) {
    if (CallXBase(&XBaseEntryPoints::closeTag, handle) == XDB_OK) return true;
  }
  return false;
}

class DictionaryFile : public testing::Test {
 protected:
  DictionaryFile() { CreateOpenDictionaryList(); }

  // Whatever a test did, nothing may be left once its references are gone.
  void TearDown() override {
    // Comes before CloseAllDictionaries, which would hide a leaked reference.
    EXPECT_EQ(GetOpenDictionaryCount(), 0u);
    EXPECT_EQ(root_.TemporaryFiles(), std::vector<std::string>());
    EXPECT_FALSE(CloseLeakedTag());
    CloseAllDictionaries();
    // One test sets this to kInteractive, and the setting is not part of the fixture.
    SetRuntimeLocationCode(RuntimeLocationCode::kUnspecified);
  }

  // Opens what is already at path_, for tests that write the container themselves.
  DictionaryRef Open() { return OpenDictionary(path_, u"en"); }
  DictionaryRef Open(const std::vector<Member>& members) {
    builder::WriteContainer(path_, members);
    return Open();
  }
  DictionaryRef Open(const Rows& rows) { return Open(builder::MakeMembers(rows)); }
  DictionaryRef Open(const Description& sample) { return Open(builder::MakeRows(sample)); }

  ScopedSystemRoot root_;
  BoxRecorder recorder_;
  std::u16string path_ = root_.Path(u"Sample.DC5");
  // A fresh copy for each test to alter. vw[0] is the default view and vw[1] the named one, with
  // ids 1 and 2; likewise lnk[0] is the default view's link and lnk[1] the named view's.
  Rows rows_ = builder::MakeRows(Sample());
};

TEST_F(DictionaryFile, LoadsShuffledRowsLargeMembersAndLongFormulas) {
  Description sample = WideSample(200);
  // 1 + 1497 + 2 makes 1500 characters, with the operator at the far end, so a text that was cut
  // would lose it.
  sample.formulas[0].text = u"1" + std::u16string(1497, u' ') + u"+2";
  Rows rows = builder::MakeRows(sample);
  // The fixed seed keeps the order the same from run to run.
  std::mt19937 random(7);
  const auto shuffle = [&](auto&... tables) {
    (std::shuffle(tables.begin(), tables.end(), random), ...);
  };
  shuffle(rows.vtb, rows.tbl, rows.tfd, rows.fld, rows.ptb, rows.ptf, rows.pfd, rows.lnk);
  // Puts the named view ahead of the default one.
  std::reverse(rows.vw.begin(), rows.vw.end());
  std::vector<Member> members = builder::MakeMembers(rows);
  shuffle(members);
  // Guards the test itself: with fewer fields this member would no longer be a large one.
  ASSERT_GT(BytesOf(members, kFldData).size(), 65520u);

  const DictionaryRef dictionary = Open(members);
  ASSERT_TRUE(dictionary);
  EXPECT_FALSE(dictionary->IsModified());
  // The default view is not counted.
  ASSERT_EQ(dictionary->GetViewCount(), 1u);
  const DictView& view = *dictionary->GetView(0);
  EXPECT_EQ(view.GetName(), u"View");
  EXPECT_EQ(view.GetTable(3)->GetName(), u"Folder");
  EXPECT_EQ(view.GetFieldManager().FindFormula(u"Net")->GetFormulaText(), sample.formulas[0].text);

  DictTable& orders = *view.GetTable(0);
  ASSERT_TRUE(orders.Open());
  // Two described fields, 200 extra ones and the formula, which comes last at 202. The rows were
  // shuffled, so the order has to come from their contents.
  ASSERT_EQ(orders.GetFieldCount(), 203u);
  for (std::size_t i = 0; i < 202; ++i) {
    EXPECT_EQ(orders.GetField(i)->GetPhysicalFieldName(), sample.tables[0].fields[i].name);
  }
  EXPECT_TRUE(orders.GetField(202)->IsFormulaField());
  EXPECT_TRUE(recorder_.boxes().empty());
}

TEST_F(DictionaryFile, LoadsFieldsWithTheFirstOpenAndOnlyThen) {
  const DictionaryRef dictionary = Open(rows_);
  DictTable& customers = *dictionary->GetView(0)->GetTable(1);
  EXPECT_EQ(customers.GetFieldCount(), 0u);
  EXPECT_EQ(customers.GetPhysicalTable()->GetFieldCount(), 0u);

  const WaitCursorWatcher cursor;
  ASSERT_TRUE(customers.Open());
  const int shown = cursor.timesShown();
  EXPECT_GT(shown, 0);
  EXPECT_FALSE(cursor.showing());
  customers.Close();
  ASSERT_TRUE(customers.Open());
  // No further wait cursor means that closing the table did not discard its fields and opening it
  // again read nothing.
  EXPECT_EQ(cursor.timesShown(), shown);
  ASSERT_EQ(customers.GetFieldCount(), 2u);
  EXPECT_EQ(customers.GetField(1)->GetLength(), 20u);
  // Checked while the dictionary is still open: its tags are closed as soon as the fields are
  // loaded, not on release.
  EXPECT_FALSE(CloseLeakedTag());
}

TEST_F(DictionaryFile, ABoundTableThatListsNoFieldsShowsAllItsColumns) {
  // Row 0 is Orders in the default view. It claims no fields, although its physical table still
  // has two columns.
  rows_.tbl[0].fieldCount = 0;
  const DictionaryRef dictionary = Open(rows_);
  const DictionaryRef saved = LoadStream(SaveStream(*dictionary).value());
  const DictField* customer = saved->GetDefaultView().GetTable(0)->GetField(1);
  ASSERT_NE(customer, nullptr);
  EXPECT_EQ(customer->GetName(), u"Customer");
  // Fields made up during the load need ids of their own, and the next id has to lie beyond them.
  EXPECT_GT(saved->NextObjectId(), customer->GetID());
}

TEST_F(DictionaryFile, ATableThatDoesNotLoadKeepsNoFieldsAndStillSaves) {
  // Orders, which has the formula, cannot load without these rows, while Customers can.
  rows_.pfm.clear();
  const DictionaryRef dictionary = Open(rows_);
  DictTable& orders = *dictionary->GetView(0)->GetTable(0);
  EXPECT_FALSE(orders.Open());
  EXPECT_FALSE(orders.GetFieldList());
  EXPECT_EQ(orders.GetFieldCount(), 0u);
  EXPECT_TRUE(dictionary->GetView(0)->GetTable(1)->Open());
  EXPECT_TRUE(LoadStream(SaveStream(*dictionary).value()));
}

TEST_F(DictionaryFile, LoadsQueriesAndGraphics) {
  rows_.qry = {{800, u"Top", u"help", u"top.qry", u"D:\\Q\\", u"..\\Q\\"}};
  rows_.gph = {{801, u"Logo", u"", u"logo.bmp", u"D:\\G\\", u""}};
  // These rows tie the objects 800 and 801 to view 2, the named one.
  rows_.vqr = {{2, 800, 0}};
  rows_.vgp = {{2, 801, 0}};
  // The view's row carries its own counts, raised here to match the one query and one graphic.
  rows_.vw[1].queryCount = rows_.vw[1].graphicCount = 1;
  const DictionaryRef dictionary = Open(rows_);
  const DictView& view = *dictionary->GetView(0);
  EXPECT_EQ(view.FindQueryByName(u"Top")->GetLocation().GetRelativeLocation(), u"..\\Q\\");
  EXPECT_EQ(view.GetGraphic(0)->GetLocation().GetFullPath(), u"D:\\G\\logo.bmp");
}

TEST_F(DictionaryFile, DropsANamedViewThatDoesNotLoadButNeedsTheRest) {
  Rows shortView = rows_;
  ++shortView.vw[1].tableCount;
  // Nothing keeps this dictionary, so it is closed by the end of the statement and the next Open
  // reads the new file. The missing table costs the named view only.
  EXPECT_EQ(Open(shortView)->GetViewCount(), 0u);

  Rows shortDefaultView = rows_;
  // The same gap in the default view fails the whole load, as does a view count that is one too
  // high.
  ++shortDefaultView.vw[0].tableCount;
  EXPECT_FALSE(Open(shortDefaultView));

  ++rows_.tsy[0].viewCount;
  EXPECT_FALSE(Open(rows_));
}

TEST_F(DictionaryFile, ALinkLoadsOnceEvenWhenItSkipsAField) {
  // Field 999 does not exist. The link still loads, but with one field where its row counts two.
  rows_.lfd.push_back({rows_.lnk[0].id, 999, u"", 1});
  rows_.lnk[0].fromFieldCount = 2;
  const DictionaryRef dictionary = Open(rows_);
  DictTableLink& link = *dictionary->GetDefaultView().GetLink(0);
  EXPECT_EQ(link.GetFromFieldCount(), 0u);
  // Opening it three times must not append the field three times.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(link.Open());
  EXPECT_EQ(link.GetFromFieldCount(), 1u);
  EXPECT_EQ(link.GetToIndexCount(), 1u);
}

TEST_F(DictionaryFile, ALinkNeedsTheRowsItCountsAndNoOthers) {
  // Without index rows the default view's link is one short of its count and fails, dropping the
  // field it did have. The named view's link now counts none and opens.
  rows_.ldx.clear();
  rows_.lnk[1].toIndexCount = 0;
  const DictionaryRef dictionary = Open(rows_);
  DictTableLink& counted = *dictionary->GetDefaultView().GetLink(0);
  EXPECT_FALSE(counted.Open());
  EXPECT_EQ(counted.GetFromFieldCount(), 0u);
  EXPECT_TRUE(dictionary->GetView(0)->GetLink(0)->Open());
  EXPECT_TRUE(SaveStream(*dictionary));
}

TEST_F(DictionaryFile, ALinkFromNoPhysicalTableStartsAtTheFormulas) {
  rows_.lnk[0].fromPhysicalTableId = 2;
  // The row has the field id 0 and only a name, so the field has to be found by that name among
  // the formulas.
  rows_.lfd[0] = {rows_.lnk[0].id, 0, u"Net", 0};
  const DictionaryRef dictionary = Open(rows_);
  DictTableLink& link = *dictionary->GetDefaultView().GetLink(0);
  ASSERT_TRUE(link.Open());
  EXPECT_EQ(link.GetFromTable()->GetName(), u"Formulas");
  EXPECT_EQ(link.GetFromField(0)->GetFullName(), u"Formulas.Net");
}

TEST_F(DictionaryFile, RefusesNewerVersionsWithOneBox) {
  // Major, minor and letter are compared in that order, and 1.1B is the newest that loads. 1.0Z
  // passes because its lower minor number settles the matter before the letter is looked at.
  const std::pair<DictionaryVersion, bool> cases[] = {{{1, 1, 'B'}, true},
                                                      {{1, 0, 'Z'}, true},
                                                      {{1, 1, 'C'}, false},
                                                      {{1, 2, 'A'}, false},
                                                      {{2, 0, 'A'}, false}};
  for (const auto& [version, loads] : cases) {
    Description sample = Sample();
    sample.version = version;
    // A recorder for each case, so the boxes of earlier cases do not count.
    const BoxRecorder recorder;
    EXPECT_EQ(static_cast<bool>(Open(sample)), loads) << version.letter;
    EXPECT_EQ(recorder.boxes().size(), loads ? 0u : 1u) << version.letter;
  }
}

TEST_F(DictionaryFile, FindsTheFormulasOfAVersionWithoutALetter) {
  rows_.tsy[0].versionLetter = 0;
  const DictionaryRef dictionary = Open(rows_);
  ASSERT_TRUE(dictionary);
  EXPECT_NE(dictionary->GetView(0)->FindFieldByQualifiedName(u"Orders.Net"), nullptr);
}

TEST_F(DictionaryFile, TheFirstRestrictionDecidesWhetherAViewIsSecured) {
  // The cases show which rows matter: one with 1 as its second value is passed over, and one with
  // 5 as its first does not secure the view. Of the others the first decides, so an open row ahead
  // of a secured one lets the view load.
  const SecurityRow secured{0, 3, 0, u"Guard"};
  const SecurityRow open{0, 3};
  const std::pair<std::vector<SecurityRow>, bool> cases[] = {
      {{secured}, false},
      {{{0, 1, 0, u"Other"}, secured}, false},
      {{open, secured}, true},
      {{{0, 1, 0, u"Other"}, {5, 3, 0, u"Guard"}}, true},
  };
  for (const auto& [security, loads] : cases) {
    rows_.scr = security;
    EXPECT_EQ(static_cast<bool>(Open(rows_)), loads) << security.size();
  }
  EXPECT_EQ(recorder_.boxes().size(), 0u);

  rows_.scr = {secured};
  // The refusal is the same as before, but now it is also shown in a box.
  SetRuntimeLocationCode(RuntimeLocationCode::kInteractive);
  EXPECT_FALSE(Open(rows_));
  EXPECT_EQ(recorder_.boxes().size(), 1u);
}

TEST_F(DictionaryFile, MayLackASecurityTableButNotHaveAnUnreadableOne) {
  rows_.scr = {{0, 1, 0, u"Other", u"a text in the memo file"}};
  std::vector<Member> members = builder::MakeMembers(rows_);
  // All three members may be missing together. Data without its index is a different matter and
  // fails below.
  EXPECT_TRUE(Open(Without(members, {kScrData, kScrIndex, kScrMemo})));

  EXPECT_FALSE(Open(Without(members, {kScrIndex})));
  ASSERT_EQ(recorder_.boxes().size(), 1u);
  EXPECT_EQ(recorder_.boxes()[0].text, u"Error code 28827");

  BytesOf(members, kScrMemo).resize(512);  // opens, but its row cannot be read
  EXPECT_FALSE(Open(members));

  // The index no longer leads to the row that secures the view.
  rows_.scr = {{0, 3, 0, u"Guard"}};
  members = builder::MakeMembers(rows_);
  std::vector<std::uint8_t>& index = BytesOf(members, kScrIndex);
  std::fill(index.end() - 12, index.end() - 4, 0xFF);  // the key of the one entry, before its row
  // A view whose row is not found would pass for unsecured, so an index that disagrees with its
  // table has to fail the load.
  EXPECT_FALSE(Open(members));
}

TEST_F(DictionaryFile, RefusesAFormulaThatWouldBeCut) {
  std::vector<Member> members = builder::MakeMembers(rows_);
  std::vector<std::uint8_t>& memo = BytesOf(members, 0x7001);
  // The first 512 bytes stay in place, and the text stored after them grows by 2048 blanks. The
  // load must refuse it and not shorten it.
  memo.insert(memo.begin() + 512, 2048, ' ');
  EXPECT_FALSE(Open(members));
}

TEST_F(DictionaryFile, RefusesALegacyFile) {
  // The content is the same that loads elsewhere; the extension alone decides, in any mix of case.
  path_ = root_.Path(u"Sample.DcT");
  EXPECT_FALSE(Open(rows_));
}

TEST_F(DictionaryFile, IsSharedUntilItsLastRelease) {
  DictionaryRef first = Open(rows_);
  // The path differs only in case and still leads to the same object.
  const DictionaryRef second = OpenDictionary(root_.Path(u"sample.dc5"), u"en");
  EXPECT_EQ(second.get(), first.get());
  first = {};
  EXPECT_TRUE(second->GetView(0)->GetTable(0)->Open());
}

TEST_F(DictionaryFile, ItsStreamLoadsAndSavesTheSameBytes) {
  // The dictionary is gone after this statement, so the copy below depends on the bytes alone.
  const Bytes first = SaveStream(*Open(rows_)).value();
  const DictionaryRef copy = LoadStream(first);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetView(0)->GetLink(0)->GetToIndexCount(), 1u);
  EXPECT_EQ(SaveStream(*copy), first);
}

TEST_F(DictionaryFile, ALinkFromATableWithoutAFileSurvivesTheStream) {
  Description sample = Sample();
  sample.links = {{u"Remote", {u"Key"}, u"Customers", {u"ById"}}};
  Rows rows = builder::MakeRows(sample);
  // Row 2 is the physical table of Remote, from which the link starts.
  rows.ptb[2].fileName = u"";
  const DictionaryRef copy = LoadStream(SaveStream(*Open(rows)).value());
  EXPECT_EQ(copy->GetDefaultView().GetLink(0)->GetFromFieldCount(), 1u);
}

TEST_F(DictionaryFile, ReleasingAStreamedDictionaryDeletesNothing) {
  const std::u16string previous = CKFullPath(u".").c_str();
  root_.Write(u"tsy.dbf", "someone's table");
  // Makes the bare name tsy.dbf lead to the file just written, so that a cleanup by relative name
  // would hit it.
  ASSERT_TRUE(SetCurrentDirectoryW(root_.Path().c_str()));
  // The dictionary is released within this statement, which is when a stray deletion would happen.
  EXPECT_TRUE(LoadStream(SampleStream().ToBytes()));
  SetCurrentDirectoryW(previous.c_str());
  EXPECT_EQ(root_.Read(u"tsy.dbf"), "someone's table");
}

TEST_F(DictionaryFile, RefusesAContainerThatIsCutAnywhere) {
  // Members come in any order; here those that a dictionary may lack come last: ppm, ptp, scr.
  constexpr std::uint16_t kMayLack[] = {0x4018, 0x6018,   0x7000,    0x4019,
                                        0x6019, kScrData, kScrIndex, kScrMemo};
  std::vector<Member> members = builder::MakeMembers(rows_);
  // With these members last, a cut between two elements can leave all that a dictionary needs.
  // Such a file has to be refused as well.
  std::stable_partition(members.begin(), members.end(), [&](const Member& member) {
    return std::find(std::begin(kMayLack), std::end(kMayLack), member.tag) == std::end(kMayLack);
  });
  builder::WriteContainer(path_, members);
  const std::string whole = root_.Read(u"Sample.DC5");
  ASSERT_TRUE(Open());

  // Between two elements, inside a header, and at both ends of a value.
  for (std::size_t start = 0; start < whole.size();) {
    // An element has a header of four bytes, whose last two hold the length of the value, low byte
    // first: 0x10 and 0x02 give 528, so the next element starts 532 bytes on. The casts keep bytes
    // from 0x80 up from turning negative.
    const std::size_t end = start + 4 +
                            (static_cast<std::uint8_t>(whole[start + 2]) |
                             static_cast<std::uint8_t>(whole[start + 3]) << 8);
    for (const std::size_t length : {start, start + 2, start + 4, end - 1}) {
      root_.Write(u"Sample.DC5", whole.substr(0, length));
      EXPECT_FALSE(Open()) << length << " of " << whole.size();
    }
    start = end;
  }
}

// Opens, loads everything and lets go. True when all of that worked.
bool UseWholly(std::u16string_view path, const Bytes& expected) try {
  const DictionaryRef dictionary = OpenDictionary(path, u"en");
  return dictionary && SaveStream(*dictionary) == expected;
} catch (const std::bad_alloc&) {
  // The reference has already been released here, because locals are destroyed before the handler
  // runs.
  return false;
}

TEST_F(DictionaryFile, LeavesNothingBehindWhenMemoryOrFilesFail) {
  // Made without any fault, as the measure for each run below.
  const Bytes expected = SaveStream(*Open(rows_)).value();
  bool fired = true;
  // Fails after 0, 1, 2 and more allocations, one step at a time up to 16, then in growing steps
  // such as 16 to 18. The loop ends with the first run that finishes before its limit is reached.
  for (std::size_t allowed = 0; fired; allowed += 1 + allowed / 16) {
    const AllocationFault fault(allowed);
    const bool worked = UseWholly(path_, expected);
    fired = fault.fired();
    // A run may fail only if the fault fired. It may also succeed in spite of it, but then with
    // exactly the expected bytes.
    ASSERT_TRUE(worked || fired);
  }
  fired = true;
  // The same for file operations, counted from 1. Whatever a failed run left open or on disk shows
  // in TearDown.
  for (int n = 1; fired; n += 1 + n / 16) {
    const FileFault fault(n);
    const bool worked = UseWholly(path_, expected);
    fired = fault.fired();
    ASSERT_TRUE(worked || fired);
  }
}

}  // namespace
}  // namespace tsdb
