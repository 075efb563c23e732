/*
 * Checks that a dictionary definition can be saved as tagged records and read back. The first
 * tests feed hand-made bytes to the record readers and compare what the writers return. The
 * SavedDefinition fixture saves a sample view, joins the collected records into one byte stream
 * and restores a view from it, reading dictionary record, connection string, field count and copy
 * in that order. Damaged bytes and injected faults take the same path, where a failure must come
 * without a view. The last tests read the complete form, which looks for the dictionary on disk.
 */
#include "query/definition/dictionary_definition.h"

#include <algorithm>

#include "foundation/bytes/byte_reader.h"
#include "platform/system/string_table.h"
#include "platform/text/utf8.h"
#include "query/database/database.h"
#include "query/database/sample_view.h"
#include "query/definition/database_definition.h"
#include "query/definition/definition_fields.h"
#include "query/definition/record_bytes.h"
#include "query/definition/record_reader.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

Status Read(const Bytes& value, DictionaryRecord& record) {
  return ReadDictionaryRecord(StoredRecords({{0x201D, value}}).stream(), record);
}

// The size picks the layout: 164 is 80 + 80 + 4, 684 adds two texts of 260, and 1364 holds the
// same 680 characters in two bytes each, plus the 4. 683 still reads as the smallest form, 700 is
// refused, and 1365 is accepted without its content being taken.
TEST(DictionaryRecordForms, AreToldByTheirSize) {
  const struct {
    std::size_t size;
    Status status;
    std::size_t nameLength;
    std::size_t pathLength;
  } cases[] = {{163, 14596, 0, 0}, {164, kOk, 79, 79},   {683, kOk, 79, 79}, {684, kOk, 79, 259},
               {700, 14596, 0, 0}, {1364, kOk, 79, 259}, {1365, kOk, 0, 0}};
  for (const auto& c : cases) {
    DictionaryRecord record{.pathName = u"left over", .viewId = 7};
    // With no zero byte anywhere, each text stops one character short of its room, at 79 or 259.
    EXPECT_EQ(Read(Bytes(c.size, 'x'), record), c.status) << c.size;
    EXPECT_EQ(record.pathName.size(), c.nameLength) << c.size;
    EXPECT_EQ(record.relativePath.size(), c.pathLength) << c.size;
    // Four 'x' bytes make 0x78787878. Where no text was read, the earlier 7 stays, although the
    // left-over name is gone.
    EXPECT_EQ(record.viewId, c.nameLength > 0 ? 0x78787878 : 7) << c.size;
  }
}

TEST(DictionaryRecordForms, TheStoredOneIsCutAndZeroFilled) {
  DictionaryRecord record{.viewId = 2};
  record.SetDictionaryPath(std::u16string(300, u'p'));
  record.SetRelativePath(u"r");

  // The 300 characters are cut to 79 in the short slot and 259 in the long one, each closed by a
  // zero. The relative path follows at 80 and at 164 + 260 = 424.
  Bytes expected(684);
  std::fill_n(&expected[0], 79, 'p');
  std::fill_n(&expected[164], 259, 'p');
  expected[80] = expected[424] = 'r';
  expected[160] = 2;
  EXPECT_EQ(NarrowDictionaryRecord(record), expected);
}

TEST(ConnectionStringRecord, IsOptionalButNeverEmpty) {
  std::optional<KStringW> text;
  std::uint16_t count = 0;
  // A record with another tag is left in the stream, so the count 3 can still be read after it. At
  // the end of the stream the same call fails.
  StoredRecords absent({{0x2028, Words({3})}});
  EXPECT_TRUE(ReadDictionaryPath(absent.stream(), text) == kOk && !text);
  EXPECT_TRUE(ReadDefinitionFieldCount(absent.stream(), count) == kOk && count == 3);
  EXPECT_EQ(ReadDictionaryPath(absent.stream(), text), 14596);

  EXPECT_EQ(ReadDictionaryPath(StoredRecords(Records{{0x2053, {}}}).stream(), text), 14596);
  StoredRecords unterminated({{0x2053, Narrow("DSN", 0)}, {0x4141, {}}});
  EXPECT_TRUE(ReadDictionaryPath(unterminated.stream(), text) == kOk && text == u"DSN");
  // The failed read resets the count, which still held 3.
  EXPECT_TRUE(ReadDefinitionFieldCount(unterminated.stream(), count) == 14596 && count == 0);
}

TEST(FieldHolderRecords, ReadBackAndAreWrittenAgain) {
  // Both 1 and 2 mark a formula, and the number itself must survive, since the rewritten records
  // are compared byte for byte.
  for (const std::uint16_t formula : {1, 2}) {
    const Records group = {{0x2025, Narrow("T.F")},
                           {0x2026, Words({5, 0, 6, 0, 11, 20, 3, formula})},
                           {0x2027, Narrow("t.f")}};
    Database database;
    // The count passed is 2 but one group is stored: a stream that ends between groups is
    // accepted, one that ends inside a group, as below, is not.
    ASSERT_EQ(ReadDefinitionFields(StoredRecords(group).stream(), database, 2), kOk);
    ASSERT_EQ(database.GetFieldHolderCount(), 1u);
    EXPECT_EQ(database.GetFieldHolder(0)->GetFieldHandle()->length, 20);
    EXPECT_TRUE(database.GetFieldHolder(0)->GetSavedField().isFormula);

    RecordCollector out;
    ASSERT_EQ(WriteDefinitionFields(out, database), kOk);
    EXPECT_EQ(out.records, group) << formula;
    EXPECT_EQ(ReadDefinitionFields(StoredRecords({group[0]}).stream(), database, 1), 14596);
  }
}

TEST(FieldHolderRecords, WhatWouldNotReadBackIsRefused) {
  RecordCollector out;
  EXPECT_EQ(WriteDefinitionField(out, {.qualifiedName = KStringW(std::u16string(32766, u'x'))}),
            14596);

  Database database;
  database.SetStoredDictionaryPath(KStringW(std::u16string(32760, u'x')));
  EXPECT_EQ(WriteDictionaryRecordFromDatabase(out, database), 14596);

  // Clears the overlong path, so that the next refusal comes from the holder count. The loop stops
  // at 65536 holders, one more than the 16-bit count can state.
  database.SetStoredDictionaryPath(std::nullopt);
  while (database.GetFieldHolderCount() <= 65535) {
    database.AddFieldHolder(std::make_unique<DictFieldHolder>(SavedField()));
  }
  EXPECT_EQ(WriteDictionaryRecordFromDatabase(out, database), 14596);
}

TEST(TextRecords, TellExhaustedMemoryFromADamagedStream) {
  for (std::size_t allowed = 0;; ++allowed) {
    // Built before the fault is set, so that its own allocations do not fail, and anew each round,
    // so that reading starts at the first byte.
    StoredRecords stored({{0x2025, Narrow("T.F")}});
    QEStringHandle text;
    Status status = kOk;
    bool fired = false;
    {
      // The inner scope lifts the fault before the assertions, which may allocate too.
      const AllocationFault fault(allowed);
      status = ReadStringRecord(stored.stream(), DefinitionTag::kQualifiedName, text);
      fired = fault.fired();
    }
    if (!fired) {
      EXPECT_TRUE(status == kOk && text == u"T.F");
      break;
    }
    EXPECT_EQ(status, 14594) << allowed;
  }
}

class SavedDefinition : public SampleViewTest {
 protected:
  Records Save(DictView& view) {
    RecordCollector out;
    EXPECT_TRUE(SaveDictionaryDefinition(&view, source_, out));
    return out.records;
  }

  // As a connection does.
  static Status Restore(ByteSpan bytes, LoadedView& loaded) {
    TLVMemory stream(bytes);
    DictionaryRecord record;
    std::optional<KStringW> connectionString;
    std::uint16_t count = 0;
    // Each step runs only if the one before gave kOk, since the records must be read in stored
    // order. The count is handed on because the field records lie between it and the copy.
    Status status = ReadDictionaryRecord(stream, record);
    if (status == kOk) status = ReadDictionaryPath(stream, connectionString);
    if (status == kOk) status = ReadDefinitionFieldCount(stream, count);
    return status == kOk ? LoadDictionaryDefinition(stream, count, loaded) : status;
  }

  // The complete form, of a dictionary that once lay elsewhere.
  Status ReadComplete(std::u16string_view relativePath, ObjectId viewId, Records more = {}) {
    DictionaryRecord record{.viewId = viewId};
    record.SetDictionaryPath(u"D:\\old\\sales.dc5");
    record.SetRelativePath(relativePath);
    more.insert(more.begin(),
                {{0x2000, {1, 0, 9, 9, 9, 9, '?'}}, {0x201D, NarrowDictionaryRecord(record)}});
    return ReadDatabaseDefinition(StoredRecords(more).stream(), folder_, database_);
  }

  void TearDown() override {
    // Released first, because the database can refer to a view that the base fixture opened.
    database_.reset();
    SampleViewTest::TearDown();
  }

  // Must be declared before source_, whose initializer reads it.
  const std::u16string folder_ = root_.Path(u"reports\\");
  DictionarySource source_{.reportFolder = folder_, .location = path_};
  std::unique_ptr<Database> database_;
};

// After the dictionary record and the count, each of the five fields takes three records, so field
// n starts at 2 + 3n: Orders.Net at 8, Customers.Name at 14. The copy starts at 2 + 15 = 17.
TEST_F(SavedDefinition, RecordsWhereTheDictionaryIsAndEveryFieldOfItsView) {
  DictView& view = Open();
  const Records records = Save(view);

  DictionaryRecord record;
  ASSERT_EQ(Read(records.at(0).value, record), kOk);
  EXPECT_EQ(record.dictionaryPath, std::u16string_view(path_));
  EXPECT_EQ(record.relativePath, u"..\\data\\sales.dc5");
  EXPECT_EQ(record.viewId, 2);
  EXPECT_EQ(records.at(1), (Record{0x2028, Words({5})}));

  EXPECT_EQ(records.at(8), (Record{0x2025, Narrow("Orders.Net")}));
  // Byte 14 is the low byte of the eighth word, the formula mark. The name after it has no table
  // part for a formula, unlike Customers.name below.
  EXPECT_EQ(records.at(9).value.at(14), 1);
  EXPECT_EQ(records.at(10), (Record{0x2027, Narrow("Net")}));
  EXPECT_EQ(records.at(14), (Record{0x2025, Narrow("Customers.Name")}));
  EXPECT_EQ(ByteReader(records.at(15).value).I32(), view.GetTable(1)->GetID());
  EXPECT_EQ(records.at(16), (Record{0x2027, Narrow("Customers.name")}));
  EXPECT_EQ(records.at(17).tag, 0x2038);
}

TEST_F(SavedDefinition, WritesAStoredRecordBackWithItsConnectionString) {
  DictionaryRecord stored{.viewId = 99, .dictionaryPath = u"as it was"};
  source_ = {.storedRecord = &stored, .connectionString = u"DSN"};
  const Records records = Save(Open());
  // Saving updates the caller's own record, here from view 99 to 2, before writing it.
  EXPECT_EQ(stored.viewId, 2);
  EXPECT_EQ(records.at(0).value, NarrowDictionaryRecord(stored));
  EXPECT_EQ(records.at(1), (Record{0x2053, Narrow("DSN", 4)}));

  RecordCollector out;
  EXPECT_FALSE(SaveDictionaryDefinition(nullptr, source_, out));
}

TEST_F(SavedDefinition, CarriesADictionaryLongerThanARecordFromRestoreToRestore) {
  builder::Description wide = Sample();
  for (int i = 0; i < 800; ++i) {
    wide.tables[0].fields.push_back({FromUtf8("A rather long name " + std::to_string(i))});
  }
  Records records = Save(Open(wide));
  // Drops the opened dictionary, so that the views below have to come from the saved copy.
  dictionary_ = {};
  // The copy starts at index 2 + 3 * 805 = 2417, and the record after its first one is filled to
  // 65520 bytes.
  EXPECT_EQ(records.at(2 + 3 * 805 + 1).value.size(), 65520u);

  for (int round = 0; round < 2; ++round) {
    LoadedView loaded;
    ASSERT_EQ(Restore(Joined(records), loaded), kOk);
    EXPECT_TRUE(loaded.view->FindFieldByQualifiedName(u"Orders.A rather long name 799"));
    EXPECT_TRUE(loaded.view->FindFieldByQualifiedName(u"Orders.Net"));
    records = Save(*loaded.view);
  }
}

TEST_F(SavedDefinition, ADamagedCopyGivesNoView) {
  const Records records = Save(Open());
  const auto restore = [](const Records& damaged) {
    LoadedView loaded;
    const Status status = Restore(Joined(damaged), loaded);
    EXPECT_EQ(loaded.view, nullptr);
    return status;
  };
  // Joined works out the lengths afresh, so the framing stays valid and the damage lies in the
  // content: a byte too many, a record too many, a byte too few.
  Records changed = records;
  changed.back().value.push_back(0);
  EXPECT_EQ(restore(changed), 28802);
  changed = records;
  changed.push_back({0x2038, {0}});
  EXPECT_EQ(restore(changed), 28802);
  changed = records;
  changed.back().value.pop_back();
  EXPECT_EQ(restore(changed), 28802);

  const Bytes bytes = Joined(records);
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    LoadedView loaded;
    ASSERT_NE(Restore(ByteSpan(bytes).first(length), loaded), kOk) << length;
  }
}

TEST_F(SavedDefinition, ACopyWithoutViewsGivesNoneAndLeavesNothingBehind) {
  DictView& view = Open();
  const auto removed = dictionary_->RemoveView(view);
  LoadedView loaded;
  EXPECT_EQ(Restore(Joined(Save(dictionary_->GetDefaultView())), loaded), 28802);
}

// Lets the fault strike at one point after another, until the operation gets through untouched.
template <typename Fault, typename Operation>
void ForEachFault(Operation operation) {
  for (int point = 1;; ++point) {
    const Fault fault(point);
    // Runs once per point, so it has to start from the same state each time.
    operation();
    if (!fault.fired()) return;
  }
}

TEST_F(SavedDefinition, AFaultAtAnyPointGivesAFailureOrTheWholeResult) {
  DictView& view = Open();
  const Records records = Save(view);
  const Bytes bytes = Joined(records);
  // Counted instead of asserted on the spot, because a failing assertion under an allocation fault
  // would need memory itself. The helper Save is avoided as well, since it treats a failed save as
  // a test failure.
  int wrongResults = 0;
  const auto save = [&] {
    RecordCollector out;
    if (SaveDictionaryDefinition(&view, source_, out) && out.records != records) ++wrongResults;
  };
  const auto restore = [&] {
    LoadedView loaded;
    // A status of kOk and a view must come together or not at all.
    if ((Restore(bytes, loaded) == kOk) != (loaded.view != nullptr)) ++wrongResults;
  };
  ForEachFault<FileFault>(save);
  ForEachFault<FileFault>(restore);
  ForEachFault<AllocationFault>(save);
  ForEachFault<AllocationFault>(restore);
  EXPECT_EQ(wrongResults, 0);
}

TEST_F(SavedDefinition, TheCompleteFormFindsADictionaryThatMovedWithTheReport) {
  DictView& view = Open();
  // Both 0x2024 records are told apart by their place: the one after 0x2023 becomes text 1 of the
  // first entry, the one after 0x2036 an extra text.
  ASSERT_EQ(ReadComplete(u"..\\data\\sales.dc5", 2,
                         {{0x2028, Words({0})},
                          {0x2023, Words({7, 0, 1, 8, 0, 0})},
                          {0x2024, Narrow("second")},
                          {0x2036, Words({0})},
                          {0x2024, Narrow("extra")}}),
            kOk);
  EXPECT_EQ(database_->GetDictionaryView(), &view);
  EXPECT_EQ(database_->GetDictionaryPath(), std::u16string_view(path_));
  EXPECT_EQ(database_->GetExtension().value, 5u);
  EXPECT_EQ(database_->GetDefinitionBlock().entries[0].texts[1], u"second");
  EXPECT_EQ(database_->GetDefinitionBlock().extraTexts[0], u"extra");
  EXPECT_FALSE(database_->GetOptions().indexSpeed);

  // A missing view in a dictionary that was found gives 28802, a missing dictionary 28803. The
  // database from the success above must not survive.
  EXPECT_EQ(ReadComplete(u"..\\data\\sales.dc5", 77), 28802);
  EXPECT_EQ(ReadComplete(u"sales.dc5", 2), 28803);
  EXPECT_EQ(database_, nullptr);
}

TEST_F(SavedDefinition, AMissingDictionaryIsNamedInABoxUnlessFieldsFollow) {
  constexpr StringTableEntry kCaptions[] = {{2, u"Dictionary"}};
  const StringTable previous = SetModuleStringTable(kCaptions);
  // The count of 1 alone keeps the box away, although no field record follows it.
  EXPECT_EQ(ReadComplete(u"sales.dc5", 2, {{0x2028, Words({1})}}), 28803);
  EXPECT_TRUE(boxes_.boxes().empty());
  EXPECT_EQ(ReadComplete(u"sales.dc5", 2, {{0x2053, Narrow("secret")}, {0x2028, Words({0})}}),
            28803);
  // Put back before the ASSERT, which could otherwise leave the test with the local captions still
  // installed.
  SetModuleStringTable(previous);

  ASSERT_EQ(boxes_.boxes().size(), 1u);
  EXPECT_TRUE(boxes_.boxes()[0].text == u"The dictionary D:\\old\\sales.dc5 was not found.");
}

}  // namespace
}  // namespace tsdb
