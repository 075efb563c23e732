/*
 * Writes a catalogue definition as tagged records and reads it back, checking the fixed layout,
 * damaged and cut input, and the layouts of earlier version letters. The fixture fills written_
 * with one file table, two server tables and a link; Write turns it into a list of records, a test
 * may change some of them through ValueOf, and Read builds a new database in read_. A failed read
 * leaves read_ null, so ReadTable and ReadLink need a successful Read first. Older definitions are
 * put together by hand from their letter and two record values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "query/database/database.h"
#include "query/definition/common_records.h"
#include "query/definition/database_definition.h"
#include "query/definition/definition_trailer.h"
#include "query/definition/index_reader.h"
#include "query/definition/record_bytes.h"
#include "query/definition/table_attachments.h"
#include "support/allocation/allocation_fault.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

using Numbers = std::vector<std::uint16_t>;

QETableRecord& AddTable(DBDictionary& catalogue, const KStringW& alias) {
  // Each table has its own allocation, so references such as orders_ stay valid while the list
  // grows.
  QETableRecord& table = *catalogue.tables.emplace_back(std::make_unique<QETableRecord>());
  table.alias = alias;
  table.fileName = alias + u".dbf";
  table.folder = u"";
  return table;
}

const QEFieldRecord& AddField(QETableRecord& table, QEFieldRecord field) {
  return *table.fields.emplace_back(std::make_unique<QEFieldRecord>(std::move(field)));
}

class CatalogueDefinition : public testing::Test {
 protected:
  CatalogueDefinition() {
    catalogue_.catalogueValue = 9;
    catalogue_.block = {{{{1, {u"a", {}}}, {2, {u"c", u"d"}}}}, true, {u"A", u"B"}};
    written_.SetExtension({6, 1});
    written_.GetOptions().text = u"options";

    orders_.driverName = u"files.dll";
    orders_.description = u"What was sold";
    orders_.hasAltPath = orders_.hasNewPath = true;
    orders_.altPath = u"alt";
    orders_.newPath = u"new";
    orders_.newPathText = u"new text";
    orders_.extraText = u"extra";
    orders_.driverBuffer = {3, {1, 2, 3}};
    AddField(orders_, {.name = u"ID", .alias = u"Number"});
    // An empty slot is not stored: only two fields are written, and Customer moves from position 2
    // to 1 on reading.
    orders_.fields.emplace_back();
    const QEFieldRecord& key = AddField(
        orders_, {.name = u"Customer", .valueType = kDbInt32, .storage = {{{}, 1, 2, 4, 8}}});

    // Customers and Cities hold the same block, and reading has to give both one object again, not
    // two equal ones.
    const auto block = std::make_shared<QEServerBlock>(QEServerBlock{7, 11, {4, 5}, 12});
    for (QETableRecord* table : {&customers_, &AddTable(catalogue_, u"Cities")}) {
      table->isSql = true;
      table->locationText = u"server.dll";
      table->logon.emplace(LogonTexts{u"type", u"main", u"sales", u"ann", u"secret"});
      table->serverBlock = block;
    }
    QEAppendLink(catalogue_.links,
                 {&orders_, {{&key}}, &customers_, {true, 1, {1, 2}}, 5, QELookupKind::kProduct});
  }

  static Status Write(const Database& database, Records& records) {
    RecordCollector collector;
    // Every step writes through the same writer, whose status is asked once at the end. The
    // records collected so far are handed out even if it failed.
    RecordWriter out(collector);
    WriteDefinitionExtension(out, database.GetExtension());
    WriteDefinitionHeader(out, database);
    WriteDatabaseDefinition(out, database);
    WriteDriverBuffers(out, database.GetCatalogue().tables);
    WriteDefinitionTrailer(out, database);
    records = collector.records;
    return out.status();
  }

  Records Written() {
    Records records;
    EXPECT_EQ(Write(written_, records), kOk);
    return records;
  }

  Status Read(const Records& records) {
    return ReadDatabaseDefinition(StoredRecords(records).stream(), u"", read_);
  }

  // Gives the first record with the tag, for changing in place; the tag has to be there.
  static Bytes& ValueOf(Records& records, std::uint16_t tag) {
    return std::find_if(records.begin(), records.end(),
                        [tag](const Record& record) { return record.tag == tag; })
        ->value;
  }

  const QETableRecord& ReadTable(std::size_t i) { return *read_->GetCatalogue().tables.at(i); }
  const QELinkRecord& ReadLink() { return *read_->GetCatalogue().links.at(0); }

  Database written_;
  DBDictionary& catalogue_ = written_.GetCatalogue();
  QETableRecord& orders_ = AddTable(catalogue_, u"Orders");
  QETableRecord& customers_ = AddTable(catalogue_, u"Customers");
  std::unique_ptr<Database> read_;
  BoxRecorder boxes_;
};

TEST_F(CatalogueDefinition, IsStoredInItsFixedLayout) {
  Records records = Written();
  Numbers tags;
  for (const Record& record : records) tags.push_back(record.tag);
  EXPECT_EQ(tags, (Numbers{0x2044, 0x2000, 0x2023, 0x2024, 0x2024, 0x2024, 0x2003,  //
                           0x2006, 0x2004, 0x2005, 0x2011, 0x2012, 0x2018, 0x201F, 0x2020,
                           0x2021, 0x2022, 0x2007, 0x2008, 0x2009, 0x2008, 0x2009, 0x2029,  //
                           0x2006, 0x2004, 0x2005, 0x2011, 0x2012, 0x2019, 0x201A, 0x201B,
                           0x201C, 0x2021, 0x2007,  //
                           0x2006, 0x2004, 0x2005, 0x2011, 0x2012, 0x2019, 0x201A, 0x201B,
                           0x201C, 0x2021, 0x2007,                                  //
                           0x200D, 0x200E, 0x2013, 0x200F, 0x200E, 0x2010, 0x2036,  //
                           0x2045, 0x2046, 0x2047, 0x2024, 0x2024,                  //
                           0x204E, 0x2045, 0x204F, 0x2050, 0x2051, 0x204E, 0x2045,  //
                           0x2052, 0x2052, 0x2052}));
  EXPECT_EQ(ValueOf(records, 0x2000), (Bytes{0, 0, 1, 0, 0, 0, 'T'}));
  EXPECT_EQ(ValueOf(records, 0x2023), Words({1, 1, 0, 2, 1, 1}));
  EXPECT_EQ(ValueOf(records, 0x2012), Words({0, 0, 1, 0, 1, 1}));
  EXPECT_EQ(ValueOf(records, 0x2021), Bytes{0});
  EXPECT_EQ(ValueOf(records, 0x2007), Words({2}));
  EXPECT_EQ(ValueOf(records, 0x2009), Words({4, 0, 1, 0, 1, 1, 2, 4, 8}));
  // Indexed, index number 1 and lookup kind 1, then ten places for the key list {1, 2} padded with
  // zeros, its length 2, the join type 5 and the option 0. A list of eleven therefore has no room.
  EXPECT_EQ(ValueOf(records, 0x2010), Words({1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 2, 5, 0}));
}

TEST_F(CatalogueDefinition, ReadsBackEqual) {
  // Texts that are absent would come back empty.
  for (const auto& table : catalogue_.tables) {
    table->locationText1 = u"text";
    table->description = table->alias;
  }
  customers_.alias = u"Sales.Customers";  // which the link names whole
  const Records records = Written();
  // The second writing stores 1 in the link's last word, while records has 0 there; what is read
  // back matches records only because the option is reset.
  catalogue_.links[0]->option = 1;  // which reading resets
  ASSERT_EQ(Read(Written()), kOk);

  Records again;
  ASSERT_EQ(Write(*read_, again), kOk);
  EXPECT_EQ(again, records);
  EXPECT_EQ(ReadLink().fromFields.at(0).field, ReadTable(0).fields.at(1).get());
  // Left empty in the fixture and filled in on reading with the table's alias.
  EXPECT_EQ(ReadTable(0).fields[1]->storage->tableAlias, u"Orders");
  EXPECT_EQ(ReadTable(1).serverBlock, ReadTable(2).serverBlock);
  // The fixture's logon was given a password, but it does not come back.
  EXPECT_FALSE(ReadTable(1).logon->GetTexts().password);
}

TEST_F(CatalogueDefinition, AYesIsWrittenBackAsItWasStored) {
  // Each a 16-bit yes that is read back and written again: its record and offset.
  const struct {
    std::uint16_t tag;
    std::size_t offset;
  } flags[] = {{0x2036, 0},  {0x2036, 2},  {0x2036, 4},   {0x2036, 8},  {0x2036, 24},
               {0x2036, 92}, {0x2036, 94}, {0x2036, 106}, {0x2036, 114}};
  for (const auto& flag : flags) {
    Records records = Written();
    // A stored 2 has to come back as 2, where a plain bool would make it 1.
    ValueOf(records, flag.tag)[flag.offset] = 2;
    ASSERT_EQ(Read(records), kOk);
    Records again;
    ASSERT_EQ(Write(*read_, again), kOk);
    EXPECT_EQ(ValueOf(again, flag.tag), ValueOf(records, flag.tag))
        << std::hex << flag.tag << " at " << std::dec << flag.offset;
  }
}

TEST_F(CatalogueDefinition, AnInterfacePointerIsNeitherStoredNorRestored) {
  customers_.driverBuffer = {3, {1, 2, 3, 4, 5}};
  orders_.driverBuffer = {};
  Records records = Written();
  // Renames the driver in records already stored, so the buffer that Customers wrote under
  // server.dll is read under the marked driver and dropped.
  std::replace(records.begin(), records.end(), Record{0x2006, Narrow("server.dll")},
               Record{0x2006, Narrow("q2SMON.dll")});
  ASSERT_EQ(Read(records), kOk);
  EXPECT_TRUE(ReadTable(1).driverBuffer.data.empty());

  customers_.locationText = u"q2SMON.dll";
  // With that driver the three records of the buffer, 0x2045 to 0x2047, are left out.
  EXPECT_EQ(Written().size(), records.size() - 3);
}

TEST_F(CatalogueDefinition, WhatARecordCannotHoldIsNotWritten) {
  Records records;
  catalogue_.links[0]->index.list.resize(11);
  EXPECT_EQ(Write(written_, records), 14596);
  // Removes the first cause, so the second failure can only come from the 256 characters of the
  // alias.
  catalogue_.links.clear();
  orders_.alias = KStringW(std::u16string(256, u'x'));
  EXPECT_EQ(Write(written_, records), 14596);
}

TEST_F(CatalogueDefinition, DamageGivesAStatusOrEndsTheAttachments) {
  // The count of four tables does not fit the three that follow, the link's names are unknown as
  // spelled, and eleven keys exceed the ten places; each of these fails the read. Damage to 0x2045
  // or 0x2046 comes after the tables and links, so it costs only the driver buffer.
  const struct {
    std::uint16_t tag;
    Bytes value;
    Status status;
  } cases[] = {
      {0x2003, Words({4, 0}), 14596},
      {0x200E, Narrow("Nowhere"), 28802},
      {0x200F, Narrow("CUSTOMER"), 28802},
      {0x2010, Words({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 3, 0}), 14596},
      {0x2045, Narrow(std::string(256, 'x')), kOk},
      {0x2046, Words({3}), kOk},
  };
  for (const auto& c : cases) {
    Records records = Written();
    ValueOf(records, c.tag) = c.value;
    ASSERT_EQ(Read(records), c.status) << c.tag;
    ASSERT_EQ(read_ != nullptr, c.status == kOk);
    EXPECT_TRUE(!read_ || ReadTable(0).driverBuffer.data.empty());
  }
}

TEST_F(CatalogueDefinition, NeitherACutNorALackOfMemoryDoesHarm) {
  const Bytes bytes = Joined(Written());
  const auto read = [&](std::size_t length) {
    TLVMemory stream(ByteSpan(bytes).first(length));
    const Status status = ReadDatabaseDefinition(stream, u"", read_);
    // Either a catalogue with its link or no database at all; nothing in between is accepted.
    return status == kOk ? read_->GetCatalogue().links.size() == 1 : read_ == nullptr;
  };
  for (std::size_t length = 0; length <= bytes.size(); ++length) ASSERT_TRUE(read(length));

  bool sound = true;
  for (std::size_t allowed = 0;; ++allowed) {
    const AllocationFault fault(allowed);
    // Gathered in a flag, because a check that allocates would meet the fault itself. The read
    // stands first so that it runs even after a failure.
    sound = read(bytes.size()) && sound;
    // A fault that did not fire means that the whole read fitted in the allowance.
    if (!fault.fired()) break;
  }
  EXPECT_TRUE(sound);
}

TEST_F(CatalogueDefinition, AnUnknownFormatIsRefusedWithABox) {
  for (const Bytes& header : {Bytes{0, 0, 1, 0, 0, 0, 'U'}, Bytes{0, 0, 1, 0, 1, 0, 'T'}}) {
    EXPECT_EQ(Read({{0x2000, header}}), 28802);
    EXPECT_NE(boxes_.boxes().back().text.find(u"28818"), std::u16string::npos);
  }
}

// Tables "A" and "B" in files "a" and "b", and a link from the first to the second.
Records OlderDefinition(char letter, const Bytes& location, const Bytes& link, bool sql = false) {
  Records records = {{0x2000, {0, 0, 1, 0, 0, 0, static_cast<std::uint8_t>(letter)}},
                     {0x2003, Words({2, 0})}};
  for (const char* name : {"a", "b"}) {
    const std::string alias = *name == 'a' ? "A1.dbf" : "B1.dbf";
    records.insert(records.end(), {{0x2006, Narrow("driver")},
                                   {0x2004, Narrow(name)},
                                   {0x2005, Narrow("")},
                                   {0x2011, Narrow(alias)},
                                   {0x2012, location}});
    // Both tables get the same four server texts, which puts them on one server.
    for (std::uint16_t tag = 0x2019; sql && tag <= 0x201C; ++tag) {
      records.push_back({tag, Narrow("x")});
    }
    if (letter >= 'P') records.push_back({0x2021, {0}});
    records.push_back({0x2007, Words({0})});
  }
  // Up to version E the link names its tables by file, afterwards by alias. The stored alias ends
  // in .dbf while the link says A1, so reading has to bring the two together.
  records.insert(records.end(), {{0x200D, Words({1})},
                                 {0x200E, Narrow(letter > 'E' ? "A1" : "a")},
                                 {0x2013, Words({0})},
                                 {0x200E, Narrow(letter > 'E' ? "B1" : "b")},
                                 {0x2010, link}});
  return records;
}

TEST_F(CatalogueDefinition, OlderVersionsReadByTheirOwnLayouts) {
  const Bytes latestLocation = Words({1, 6, 0, 0, 0, 0});
  const Bytes latestLink = Words({1, 4, 2, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 2, 7, 1});
  // An earlier layout is the beginning of the latest, so each row cuts the two records to its
  // sizes in bytes. A link of 4 bytes has only the index, 6 adds the lookup kind, 28 the key list
  // and its length, 30 the join type. Where the join type is not stored, it becomes 3 or 2 as the
  // row says.
  const struct {
    char letter;
    std::ptrdiff_t locationSize;
    std::ptrdiff_t linkSize;
    int lookupKind;
    int joinType;
    Numbers indexes;
  } cases[] = {
      {'C', 4, 4, 0, 3, {}},       {'E', 4, 4, 0, 3, {}},       {'F', 4, 4, 0, 3, {}},
      {'G', 4, 4, 0, 3, {}},       {'I', 6, 4, 0, 3, {}},       {'J', 6, 6, 2, 2, {}},
      {'K', 8, 6, 2, 2, {}},       {'L', 10, 6, 2, 2, {}},      {'M', 12, 6, 2, 2, {}},
      {'N', 12, 6, 2, 3, {}},      {'N', 12, 28, 2, 2, {8, 9}}, {'O', 12, 30, 2, 7, {8, 9}},
      {'P', 12, 30, 2, 7, {8, 9}}, {'R', 12, 32, 2, 7, {8, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letter);
    const Bytes location(latestLocation.begin(), latestLocation.begin() + c.locationSize);
    const Bytes link(latestLink.begin(), latestLink.begin() + c.linkSize);
    ASSERT_EQ(Read(OlderDefinition(c.letter, location, link)), kOk);
    EXPECT_EQ(ReadTable(1).options2, 6);
    EXPECT_EQ(ReadLink().toTable, &ReadTable(1));
    EXPECT_TRUE(ReadLink().index.indexed && ReadLink().index.number == 4);
    EXPECT_EQ(ReadLink().index.list, c.indexes);
    EXPECT_EQ(static_cast<int>(ReadLink().lookupKind), c.lookupKind);
    EXPECT_EQ(ReadLink().joinType, c.joinType);
  }

  // Version A stores only the second option, the first becoming 1, and its link is dropped.
  ASSERT_EQ(Read(OlderDefinition('A', Words({6}), Words({1, 4}))), kOk);
  EXPECT_TRUE(ReadTable(0).options1 == 1 && ReadTable(0).options2 == 6);
  EXPECT_TRUE(read_->GetCatalogue().links.empty());
}

TEST_F(CatalogueDefinition, AnOldLinkWithinOneServerBecomesAServerLink) {
  // The link's index number 4 moves into the list, and the join type is 3, not the 2 of the K row
  // above.
  ASSERT_EQ(Read(OlderDefinition('K', Words({0, 0, 0, 1}), Words({1, 4, 2}), true)), kOk);
  EXPECT_TRUE(!ReadLink().index.indexed && ReadLink().index.number == 0);
  EXPECT_EQ(ReadLink().index.list, Numbers{4});
  EXPECT_TRUE(ReadLink().joinType == 3 && ReadLink().lookupKind == QELookupKind{0});
}

TEST(StoredIndexes, ReadByTheirVersionsLayout) {
  StoredRecords stored({{0x200B, Words({5, 2})},
                        {0x200C, Words({3, 1})},
                        {0x2030, Words({5, 0, 0, 0})},
                        {0x2032, Narrow("A+B")},
                        {0x2033, Words({12})},
                        {0x2034, Narrow("file")},
                        {0x2035, Narrow("tag")},
                        {0x200B, Words({5, 2, 1, 1, 7, 8, 9})},
                        {0x200C, Words({3})}});
  RecordReader in(stored.stream());
  const QEIndexRecord keyed = ReadOlderLinkRecord(in, DefinitionLayoutSwitches('D'));
  EXPECT_EQ(keyed.keyFields, (Numbers{3, 1}));
  EXPECT_TRUE(keyed.inTableFile && keyed.option1 == 1 && keyed.option4 == 1);

  // No count comes next, so 0 is returned and the record stays for the following read.
  EXPECT_EQ(ReadOptionalCountRecord(in), 0);
  const QEIndexRecord computed = ReadOlderLinkRecord2(in, DefinitionLayoutSwitches('F'));
  EXPECT_TRUE(computed.keyExpression == u"A+B" && computed.keyLength == 12);
  EXPECT_TRUE(computed.fileName == u"file" && computed.tagName == u"tag" && computed.option1 == 2);
  ASSERT_TRUE(in.ok());

  // Two key fields are announced but only one is stored. The options before them are read all the
  // same, and the status tells of the failure.
  EXPECT_EQ(ReadOlderLinkRecord(in, DefinitionLayoutSwitches('I')).option4, 9);
  EXPECT_EQ(in.status(), 14596);
}

}  // namespace
}  // namespace tsdb
