/*
 * Each test takes the sample stream, or an edited copy of its elements, through LoadStream and
 * judges the dictionary that results. Equal bytes after SaveStream are the main proof that nothing
 * was lost or reordered. A stream can be edited as raw bytes, for cuts and damage, or as elements
 * found by tag, where one value changes and the rest stays well formed. The last tests load,
 * select views and save, then load that result again to see what the selection carried along.
 */
#include <gtest/gtest.h>

#include <string>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dictionary_view_definition.h"
#include "dictionary/model/sample_stream.h"
#include "dictionary/physical/physical_dictionary.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

// Names come in list order with a space after each, the last one included, so two tables give
// "Orders Customers " and an empty view gives an empty text.
std::u16string TableNames(const DictView& view) {
  std::u16string names;
  for (const auto& table : view.GetTableList()) names.append(table->GetName()).append(u" ");
  return names;
}

// The literal bytes pin the format itself; a round trip alone would still pass if loading and
// saving changed in the same way. Tags, lengths and numbers are stored low byte first: the
// header's tag 0x5000 is 00 50, its length is 11 0, and the id 0x0102 passed to the constructor
// appears as 2 1 0 0.
TEST(DictionaryStream, SavesAnEmptyDictionaryAsTheseBytes) {
  KestrelDictionary dictionary(u"Ab", u"D:\\a.dc5", u"", {1, 1, 'B'}, 0x0102);
  const Bytes expected = {
      0x00, 0x50, 11, 0, 1,   0,   1, 0, 'B', 2, 1, 0, 0, 0, 0,           // header
      0x01, 0x50, 5,  0, 'A', 'b', 0, 0, 0,                               // name
      0x02, 0x50, 1,  0, 0,                                               // help
      0x20, 0x50, 14, 0, 1,   0,   0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0, 0,  // default view
      0x21, 0x50, 1,  0, 0,                                               // its name
      0x22, 0x50, 1,  0, 0,                                               // its help
  };
  EXPECT_EQ(SaveStream(dictionary), expected);
}

TEST(DictionaryStream, LoadsEveryKindOfObjectAndSavesTheSameBytes) {
  const Bytes bytes = SampleStream().ToBytes();
  const DictionaryRef dictionary = LoadStream(bytes);
  ASSERT_TRUE(dictionary);

  EXPECT_EQ(dictionary->GetName(), u"Sample");
  EXPECT_EQ(dictionary->GetFolder(), u"D:\\Reports\\");
  ASSERT_EQ(dictionary->GetViewCount(), 2u);
  const DictView& sales = *dictionary->GetView(0);
  // The view's table name and the physical one differ here, so the lookup has to go by Clients
  // while the physical name still says Customers.
  const DictField* name = sales.FindFieldByQualifiedName(u"Clients.Name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetPhysicalName(), u"Customers.Name");
  EXPECT_EQ(name->GetValueType(), kDbString);
  EXPECT_EQ(name->GetLength(), 20u);
  EXPECT_TRUE(name->IsServerField());
  EXPECT_EQ(sales.GetFieldManager().FindFormula(u"Net")->GetFormulaText(), u"{Orders.ID} * 2");

  const DictTableLink& link = *sales.GetLink(0);
  // Pointer equality: the link of the Sales view refers to the table object of the default view,
  // not to a copy with the same name.
  EXPECT_EQ(link.GetFromTable(), dictionary->GetDefaultView().GetTable(0));
  EXPECT_EQ(link.GetFromField(0)->GetFullName(), u"Orders.Customer");
  EXPECT_EQ(link.GetToIndex(0)->GetID(), 29);
  EXPECT_EQ(link.GetJoinType(), DictJoinType::kLeftOuter);

  // The bytes are compared before an id is requested, so the request cannot influence what is
  // saved.
  EXPECT_EQ(SaveStream(*dictionary), bytes);
  EXPECT_EQ(dictionary->NextObjectId(), 901);
}

TEST(DictionaryStream, RefusesAStreamThatIsCutAnywhere) {
  Bytes bytes = SampleStream().ToBytes();
  // The byte goes first and the load follows, so the passes run from one byte missing down to an
  // empty stream. Cuts that fall exactly between two elements are among them, which means that a
  // stream of whole elements is still refused when it ends too early.
  while (!bytes.empty()) {
    bytes.pop_back();
    ASSERT_FALSE(LoadStream(bytes)) << bytes.size() << " bytes";
  }
}

TEST(DictionaryStream, RefusesShortRecordsButIgnoresExtraBytes) {
  // Find returns the first element with the tag. These are records of fixed layout, so one byte
  // less leaves a member incomplete, while a byte at the end changes nothing. The text elements
  // 0x5001 and 0x5002 are left out because a text may have any length.
  for (const std::uint16_t tag : {0x5000, 0x5003, 0x5004, 0x5005, 0x5006, 0x5012, 0x5016, 0x5020,
                                  0x5023, 0x5026, 0x5027, 0x502B}) {
    Elements shorter = SampleStream();
    shorter.Find(tag)->value.pop_back();
    EXPECT_FALSE(LoadStream(shorter.ToBytes())) << std::hex << tag;

    Elements longer = SampleStream();
    longer.Find(tag)->value.push_back(0xFF);
    EXPECT_TRUE(LoadStream(longer.ToBytes())) << std::hex << tag;
  }
}

TEST(DictionaryStream, SurvivesAnyDamagedByte) {
  // A changed version byte can raise an error box, as RefusesNewerVersionsWithOneBox shows, so
  // boxes are recorded during the whole run.
  const BoxRecorder boxes;
  const Bytes intact = SampleStream().ToBytes();
  for (std::size_t i = 0; i < intact.size(); ++i) {
    Bytes bytes = intact;
    // XOR with a nonzero mask changes the byte whatever its value, so no pass tests the intact
    // stream by accident.
    bytes[i] ^= 0x0B;
    // Either outcome of the load is accepted, since some bytes can change without making the
    // stream invalid. The rule is that whatever does load can also be saved.
    if (const DictionaryRef dictionary = LoadStream(bytes)) {
      EXPECT_TRUE(SaveStream(*dictionary)) << "byte " << i;
    }
  }
}

TEST(DictionaryStream, ATextEndsWithItsElement) {
  Elements stream = SampleStream();
  // Neither value has a closing zero: the element's length alone ends the text, and a length of
  // zero gives an empty text.
  stream.Find(0x5001)->value = {'N', 'o'};
  stream.Find(0x5002)->value = {};
  const DictionaryRef dictionary = LoadStream(stream.ToBytes());
  ASSERT_TRUE(dictionary);
  EXPECT_EQ(dictionary->GetName(), u"No");
  EXPECT_EQ(dictionary->GetHelpText(), u"");
}

TEST(DictionaryStream, RefusesReferencesToWhatItLacks) {
  Elements noFormula = SampleStream();
  // This differs from the name Net only in case, so formula names must match exactly.
  noFormula.Find(0x5029)->value = {'n', 'e', 't'};
  EXPECT_FALSE(LoadStream(noFormula.ToBytes()));

  Elements noColumn = SampleStream();
  noColumn.Find(0x5026)->value[4] = 99;
  EXPECT_FALSE(LoadStream(noColumn.ToBytes()));
}

// Links are treated more leniently than the references in the previous test: the load succeeds and
// only the unresolved part goes. An unknown field leaves the link in place without that field,
// while an unknown table removes the whole link.
TEST(DictionaryStream, LinksDropWhatTheyCannotFind) {
  Elements stream = SampleStream();
  // The second argument of Find counts occurrences from zero. Occurrence 0 is the default view's
  // link and occurrence 1 belongs to the first view, as the two checks at the end show.
  stream.Find(0x502B, 0)->value[12] = 99;  // the from-field
  stream.Find(0x502B, 1)->value[8] = 2;    // the to-table
  const DictionaryRef dictionary = LoadStream(stream.ToBytes());
  ASSERT_TRUE(dictionary);
  EXPECT_EQ(dictionary->GetDefaultView().GetLink(0)->GetFromFieldCount(), 0u);
  EXPECT_EQ(dictionary->GetView(0)->GetLinkCount(), 0u);
}

TEST(DictionaryStream, ALinkHoldsAtMostTenFields) {
  Elements stream = SampleStream();
  // The limit is tested on both sides of the format: here a stored count of 11 is refused on
  // loading.
  stream.Find(0x502B)->value[92] = 11;
  EXPECT_FALSE(LoadStream(stream.ToBytes()));

  const DictionaryRef dictionary = LoadStream(SampleStream().ToBytes());
  DictTableLink& link = *dictionary->GetDefaultView().GetLink(0);
  while (link.GetFromFieldCount() < 10) link.AddFromField(*link.GetFromField(0));
  EXPECT_TRUE(SaveStream(*dictionary));
  // AddFromField takes the eleventh field and does not enforce the limit; saving does. The same
  // field is added repeatedly, which shows that duplicates are accepted too.
  link.AddFromField(*link.GetFromField(0));
  EXPECT_FALSE(SaveStream(*dictionary));
}

TEST(DictionaryStream, SkipsOptionalBlocksFromMinorVersionOneOn) {
  Elements stream = SampleStream();
  const Elements::Element filler{0x1234, {7}};
  // Each block is an opening element followed by fillers with a tag the sample does not use. For
  // 0x4028 and 0x4026 the value equals the number of fillers, 1 and 2, whereas 0x4021 holds 1 and
  // is followed by two.
  stream.list.insert(stream.Find(0x5026, 1), {{0x4028, {1, 0}}, filler});
  stream.list.insert(stream.Find(0x5023, 1), {{0x4026, {2, 0}}, filler, filler});
  stream.list.insert(stream.Find(0x5020, 1), {{0x4021, {1, 0}}, filler, filler});
  const DictionaryRef dictionary = LoadStream(stream.ToBytes());
  ASSERT_TRUE(dictionary);
  // Skipped blocks are not kept: saving gives the plain sample again.
  EXPECT_EQ(SaveStream(*dictionary), SampleStream().ToBytes());

  // The copy is made while the stream still loads, so the minor version set to 0 is the sole cause
  // of the refusal.
  Elements older = stream;
  older.Find(0x5000)->value[2] = 0;
  EXPECT_FALSE(LoadStream(older.ToBytes()));

  stream.list.push_back({0x4021, {0}});
  EXPECT_FALSE(LoadStream(stream.ToBytes()));
}

// The parts are compared in order against 1, 1, 'B', and a later part counts only when the earlier
// ones are equal. So 1.0 'Z' loads although Z comes after B, and 1.2 'A' is refused. The letter
// 0xC1 would be negative as a signed char and pass as older, so the comparison has to be unsigned.
TEST(DictionaryStream, RefusesNewerVersionsWithOneBox) {
  const struct {
    std::uint8_t major, minor, letter;
    bool loads;
  } cases[] = {{1, 1, 'B', true},  {1, 0, 'Z', true},  {0, 9, 'Z', true},  {1, 1, 'C', false},
               {1, 2, 'A', false}, {2, 0, 'A', false}, {1, 1, 0xC1, false}};
  for (const auto& test : cases) {
    Elements stream = SampleStream();
    Bytes& header = stream.Find(0x5000)->value;
    header[0] = test.major;
    header[2] = test.minor;
    header[4] = test.letter;

    // A recorder for each case starts with no boxes, which makes the expected count 0 or 1 rather
    // than a running total.
    const BoxRecorder recorder;
    SCOPED_TRACE(testing::PrintToString(header));
    EXPECT_EQ(static_cast<bool>(LoadStream(stream.ToBytes())), test.loads);
    // This has to be an ASSERT because boxes()[0] is read below.
    ASSERT_EQ(recorder.boxes().size(), test.loads ? 0u : 1u);
    if (!test.loads) {
      EXPECT_EQ(recorder.boxes()[0].text, u"Error code 28842");
    }
  }
}

TEST(DictionaryStream, AFormulaNamedLikeAnotherOnesFieldKeepsBoth) {
  Elements stream = SampleStream();
  Elements second;
  second.Text(0x501E, "Net").Text(0x501F, "7").Text(0x5029, "Seven").Text(0x502A, "");
  stream.list.insert(stream.Find(0x5003), second.list.begin(), second.list.end());

  const DictionaryRef dictionary = LoadStream(stream.ToBytes());
  ASSERT_TRUE(dictionary);
  // Equal bytes show that neither formula replaced the other and that their order held.
  EXPECT_EQ(SaveStream(*dictionary), stream.ToBytes());
}

TEST(DictionaryStream, SavesASelectedViewWithItsTablesAndLinks) {
  const DictionaryRef dictionary = LoadStream(SampleStream().ToBytes());
  dictionary->SetSelectedViewsOnly(true);
  dictionary->GetView(0)->SetSelected(true);

  // The optional's value() throws if saving was refused, so the test then ends here instead of
  // loading nothing.
  const DictionaryRef saved = LoadStream(SaveStream(*dictionary).value());
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->GetViewCount(), 1u);
  EXPECT_EQ(TableNames(saved->GetDefaultView()), u"Orders Customers ");
  EXPECT_EQ(saved->GetPhysicalDictionary().GetTableCount(), 2u);
  // The sample's default view has a link of its own, but only the link of the selected view is
  // carried over.
  EXPECT_EQ(saved->GetDefaultView().GetLinkCount(), 0u);
  EXPECT_EQ(saved->GetView(0)->GetLinkCount(), 1u);
}

TEST(DictionaryStream, ASelectedFormulaFieldBringsTheTablesItReads) {
  const DictionaryRef dictionary = LoadStream(SampleStream().ToBytes());
  PhysViewFieldManager& manager = dictionary->GetViewDefinition().GetFieldManager();
  // No view uses this formula. The final count of 1 shows that it is left behind while the one in
  // use is saved.
  manager.AddFormula(u"@Unused", u"1", u"Unused", u"");

  DictView& files = *dictionary->FindViewByName(u"Files");
  files.SetSelected(true);
  // With File deselected, the view's remaining field is a formula. Its text reads Orders.ID, so
  // Orders must be saved although no field of that table was selected, and the table behind File
  // must not.
  files.FindFieldByQualifiedName(u"Files.File")->SetSelected(false);
  dictionary->SetSelectedViewsOnly(true);

  const DictionaryRef saved = LoadStream(SaveStream(*dictionary).value());
  ASSERT_TRUE(saved);
  EXPECT_EQ(TableNames(saved->GetDefaultView()), u"Orders ");
  EXPECT_EQ(saved->GetView(0)->GetTable(0)->GetFieldCount(), 1u);
  EXPECT_EQ(saved->GetViewDefinition().GetFieldManager().GetFormulaDefinitions().size(), 1u);
}

}  // namespace
}  // namespace tsdb
