#include "query/reading/view_reader.h"

#include "dictionary/model/dict_db_field.h"
#include "query/database/database.h"
#include "query/database/sample_view.h"
#include "query/reading/link_reads.h"
#include "query/reading/memory_tables.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

// Every table has a key K, indexed alone and together with a value V.
class ViewReading : public SampleViewTest {
 protected:
  ViewReading() {
    for (const char16_t* name : {u"M", u"A", u"B", u"X"}) {
      description_.tables.push_back({name,
                                     builder::InFile{u"D:\\data.dbf"},
                                     {{u"K"}, {u"V"}},
                                     {{u"ByK", {u"K"}}, {u"ByKV", {u"K", u"V"}}}});
    }
    tables_.rows = {{u"M", {{1, 10}, {2, 20}, {std::nullopt, 30}}},
                    {u"A", {{1, 11}, {0, 99}, {1, 12}}},
                    {u"B", {{1, 5}, {2, 8}, {1, 6}, {1, 7}}}};
  }

  void TearDown() override {
    database_.reset();
    SampleViewTest::TearDown();
  }

  void Link(const char16_t* from, const char16_t* to, const char16_t* field = u"K") {
    description_.links.push_back({from, {field}, to, {u"ByK"}});
  }

  void Use(std::initializer_list<const char16_t*> fields) {
    view_ = &Open(description_);
    database_->SetDictionaryView(view_);
    for (const char16_t* name : fields) {
      DictField* field = view_->FindFieldByQualifiedName(name);
      field->AddUse();
      database_->AddFieldInUse(field);
    }
  }

  // Every record to the end, as "1,2 3,- ".
  std::string ReadAll() {
    EXPECT_EQ(database_->StartReading(tables_), kOk);
    std::string text;
    bool got = false;
    while (database_->ReadNextRecord(got) == kOk && got) {
      const ByteSpan record = database_->GetReader()->GetRecord().bytes();
      for (std::size_t i = 0; i < database_->CountRecordFields(); ++i) {
        std::int32_t value = 0;
        std::memcpy(&value, &record[1 + 4 * i], sizeof value);
        text += (i > 0 ? "," : "") + (record[0] >> i & 1 ? "-" : std::to_string(value));
      }
      text += ' ';
    }
    EXPECT_EQ(database_->ReadNextRecord(got), 28805);
    EXPECT_TRUE(database_->IsEndOfData());
    return text;
  }

  const PhysicalField* Stored(const char16_t* name) {
    return PhysicalFieldOf(*view_->FindFieldByQualifiedName(name));
  }

  builder::Description description_;
  MemoryTables tables_;
  std::unique_ptr<Database> database_ = std::make_unique<Database>();
  DictView* view_ = nullptr;
};

TEST_F(ViewReading, EachMasterRecordComesWithItsDetailsOrWithNulls) {
  Link(u"M", u"A");
  Use({u"A.V", u"M.V"});
  EXPECT_EQ(ReadAll(), "11,10 12,10 -,20 -,30 ");
  EXPECT_EQ(database_->GetReader()->GetRecordCount(), 3u);
  tables_.rows[u"M"].clear();
  EXPECT_EQ(ReadAll(), "");
}

TEST_F(ViewReading, TheLookupKindSaysHowTwoDetailsCombine) {
  Link(u"M", u"A");
  Link(u"M", u"B");
  Use({u"M.V", u"B.V", u"A.V"});
  const char* const expected[] = {
      "10,5,11 10,6,12 10,7,- 20,8,- 30,-,- ",
      "10,5,11 10,6,11 10,7,11 10,5,12 10,6,12 10,7,12 20,8,- 30,-,- ",
      "10,-,11 10,-,12 10,5,- 10,6,- 10,7,- 20,8,- 30,-,- ",
  };
  for (std::int16_t kind = 0; kind < 3; ++kind) {
    for (const auto& link : view_->GetLinkList()) link->SetLookupType(kind);
    EXPECT_EQ(ReadAll(), expected[kind]);
  }
}

TEST_F(ViewReading, ATableBetweenTwoWantedOnesIsBroughtInAndCyclesEnd) {
  Link(u"X", u"M");
  Link(u"M", u"A");
  Link(u"A", u"B", u"V");
  Link(u"B", u"A");
  tables_.rows[u"B"] = {{12, 1}, {11, 2}, {12, 3}};
  Use({u"B.V", u"M.V"});
  EXPECT_EQ(ReadAll(), "2,10 1,10 3,10 -,20 -,30 ");
  EXPECT_EQ(database_->GetReader()->GetPlan().GetReadTableInfoCount(), 3u);
}

TEST_F(ViewReading, AnUnlinkedTableIsReadOnlyIfItHasOneRecord) {
  tables_.rows[u"X"] = {{0, 7}};
  Use({u"X.V", u"M.V"});
  EXPECT_EQ(ReadAll(), "7,10 7,20 7,30 ");
  EXPECT_TRUE(boxes_.boxes().empty());

  tables_.rows[u"X"].push_back({0, 8});
  EXPECT_EQ(ReadAll(), "7,- 8,- ");
  ASSERT_EQ(boxes_.boxes().size(), 1u);
  EXPECT_TRUE(boxes_.boxes()[0].text == u"Error code 28846");
}

TEST_F(ViewReading, StartingSurvivesLackOfMemoryAndReadingAllocatesNothing) {
  Link(u"M", u"A");
  Use({u"M.V", u"A.V"});
  for (std::size_t allowed = 0; !database_->GetReader(); ++allowed) {
    const AllocationFault fault(allowed);
    const Status status = database_->StartReading(tables_);
    ASSERT_EQ(status == kOk, database_->GetReader() != nullptr);
  }
  const AllocationCounter allocations;
  for (bool got = true; got;) database_->ReadNextRecord(got);
  EXPECT_EQ(allocations.count(), 0u);
}

struct ComputedField final : DictDBField {
  using DictDBField::DictDBField;
  bool IsComputedField() const override { return true; }
  bool IsRecordField() const override { return false; }
};

TEST_F(ViewReading, FormulasComeWithTheRecordAndComputedFieldsApart) {
  description_.formulas = {{u"M", u"Half", u"1 / 2"}};
  Use({u"M.K", u"M.Half"});
  DictTable& table = *view_->GetTable(0);
  database_->AddFieldInUse(&table.AddField(std::make_unique<ComputedField>(
      u"Later", DictHelp(), &table, 0, *PhysicalFieldOf(*table.GetField(1)), kNewObjectId)));

  bool got = false;
  ASSERT_EQ(database_->StartReading(tables_), kOk);
  ASSERT_EQ(database_->ReadNextRecord(got), kOk);
  ASSERT_EQ(database_->FetchRecordValues(), kOk);
  const ByteSpan record = database_->GetReader()->GetRecord().bytes();
  ASSERT_EQ(record.size(), 1u + 4 + 8);
  double scaledHalf = 0;
  std::memcpy(&scaledHalf, &record[5], sizeof scaledHalf);
  EXPECT_EQ(scaledHalf, 50);

  const ByteSpan computed = database_->GetReader()->GetComputedRecord().bytes();
  EXPECT_EQ(std::vector(computed.begin(), computed.end()),
            (std::vector<std::uint8_t>{0, 10, 0, 0, 0}));
}

TEST_F(ViewReading, FormulasSeeTheRecordBeingRead) {
  description_.formulas = {{u"M", u"Twice", u"{M.V} * 2"}};
  Use({u"M.K", u"M.Twice"});
  ASSERT_EQ(database_->StartReading(tables_), kOk);
  std::string values;
  for (bool got = false; database_->ReadNextRecord(got) == kOk && got;) {
    const ByteSpan record = database_->GetReader()->GetRecord().bytes();
    double scaled = 0;
    std::memcpy(&scaled, &record[5], sizeof scaled);
    values += (record[0] & 2 ? "-" : std::to_string(static_cast<int>(scaled / 100))) + " ";
  }
  EXPECT_EQ(values, "20 40 60 ");
}

TEST_F(ViewReading, ALinkFromAFormulaLooksUpItsValue) {
  description_.formulas = {{u"M", u"Tenth", u"{M.V} / 10"}};
  Link(u"M", u"A", u"Tenth");
  tables_.rows[u"M"] = {{1, 10}, {2, 20}, {3, 35}};
  tables_.rows[u"A"] = {{0, 99}, {2, 21}, {4, 44}, {1, 11}, {3, 33}};
  Use({u"M.V", u"A.V"});
  EXPECT_EQ(ReadAll(), "10,11 20,21 35,- ");
}

TEST_F(ViewReading, WhatCannotBeReadDoesNotStart) {
  description_.tables[0].fields.push_back({u"Long", kDbString, 1024});
  description_.links = {{u"M", {u"Long"}, u"A", {u"ByK"}}, {u"B", {u"K"}, u"A", {u"ByK", u"ByKV"}}};
  Use({u"M.V", u"A.V"});
  EXPECT_EQ(database_->StartReading(tables_), 14596);
  PhysicalFieldOf(*view_->FindFieldByQualifiedName(u"M.Long"))->GetFieldInfo().byteLength = 1022;
  EXPECT_EQ(database_->StartReading(tables_), kOk);
  tables_.rows.erase(u"M");
  EXPECT_EQ(database_->StartReading(tables_), 28803);

  database_->RemoveFieldInUse(database_->GetFieldInUse(0));
  view_->FindFieldByQualifiedName(u"B.V")->AddUse();
  database_->AddFieldInUse(view_->FindFieldByQualifiedName(u"B.V"));
  EXPECT_EQ(database_->StartReading(tables_), 14596);
  EXPECT_EQ(database_->GetReader(), nullptr);
}

TEST_F(ViewReading, TheBitmapGrowsWithTheEighthFieldAndARecordHasALimit) {
  Use({u"M.K", u"M.V", u"A.K", u"A.V", u"B.K", u"B.V", u"X.K"});
  std::size_t size = 0;
  EXPECT_EQ(database_->GetRecordSize(size), kOk);
  EXPECT_EQ(size, 1u + 7 * 4);

  DictField& last = *view_->FindFieldByQualifiedName(u"X.V");
  FieldRecordPosition position;
  EXPECT_EQ(database_->GetFieldRecordPosition(last, position), 14596);
  database_->AddFieldInUse(&last);
  EXPECT_EQ(database_->GetFieldRecordPosition(last, position), kOk);
  EXPECT_TRUE(position.index == 7 && position.offset == 2 + 7 * 4);

  PhysicalFieldOf(last)->GetFieldInfo().byteLength = 65506;
  EXPECT_EQ(database_->GetRecordSize(size), 14596);
}

TEST_F(ViewReading, ALinkOfSeveralFieldsIsDescribedByPositions) {
  description_.links = {{u"M", {u"V", u"K"}, u"A", {u"ByKV"}}};
  Link(u"M", u"B");
  Link(u"M", u"X");
  Use({u"M.V", u"A.V", u"B.V"});
  ASSERT_EQ(database_->StartReading(tables_), kOk);
  const ReadPlan& plan = database_->GetReader()->GetPlan();

  std::vector<LinkRead> chain;
  ASSERT_EQ(PlanLinkedReads(plan, chain), kOk);
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0].fieldPositions, (std::vector<std::uint16_t>{1, 0}));
  EXPECT_EQ(chain[0].indexPositions, std::vector<std::uint16_t>{1});
  EXPECT_EQ(ResolveLinkRead(plan, *view_->GetLink(2), chain[0]), 28802);

  DictTableLink& link = *view_->GetLink(0);
  link.SetFromFields(DictTableLink::FieldList(11, link.GetFromField(0)));
  EXPECT_EQ(PlanLinkedReads(plan, chain), 14596);
}

KeyBound Bound(std::u16string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return {{bytes, bytes + 2 * text.size()}};
}

TEST_F(ViewReading, RangesChooseTheIndexThatTheyCoverBest) {
  using namespace std::literals;
  description_.tables[0].fields[1] = {u"V", kDbString, 20};
  Use({u"M.K"});
  DictReadTableInfo info(Stored(u"M.K")->GetTable(), DictReadTableInfo::Origin::kFieldInUse);
  info.SetLevel(kRootLevel);
  const KeySpec specs[] = {
      {Stored(u"M.V"), {{Bound(u"a*\0x"sv), {}, true, false}, {Bound(u"b"), {}, true, true}}},
      {Stored(u"M.K"), {{{{7}}, {{7}}}}},
      {Stored(u"A.K"), {{{{7}}, {{7}}}}}};

  info.ChooseKeyFields(std::span(specs, 1), PatternRanges::kIndexed);
  EXPECT_FALSE(info.GetRangeIndex());
  info.ChooseKeyFields(specs, PatternRanges::kNotIndexed);
  EXPECT_EQ(info.GetRangeIndex().value().indexNumber, 0u);
  info.ChooseKeyFields(specs, PatternRanges::kIndexed);

  std::vector<RangeSet> sets;
  info.SetIndexRanges(specs);
  info.AppendRangeSets(sets);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].indexNumber, 1u);
  EXPECT_EQ(sets[0].bounds[0].lower, Bound(u"TESSERA_LIKEa*\0"sv));
  EXPECT_EQ(sets[0].bounds[1].lower, Bound(u"TESSERA_STARTWITHb\0"sv));
  EXPECT_EQ(sets[1].bounds[0].upper.value, (std::vector<std::uint8_t>{7, 0, 0, 0}));

  const PhysicalField* const key[] = {Stored(u"M.K")};
  info.ChooseIndex(key);
  EXPECT_EQ(info.GetRangeIndex().value().indexNumber, 0u);
  EXPECT_FALSE(SelectLinkIndex(key, 1));
}

}  // namespace
}  // namespace tsdb
