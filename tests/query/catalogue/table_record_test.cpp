/*
 * Checks how table records in a catalogue are found, counted, cleared, compared and replaced.
 * AddTable enters a table in tables_ with an object in objects_, while the result of MakeTable
 * stays outside the list. The strings given to them have a letter for each field and a text for
 * each index, with a leading = for a computed key. Failures are told by status numbers, so the
 * tests compare the exact number and often what the failed call left behind.
 */
#include <cstring>

#include "platform/com/unknown.h"
#include "query/catalogue/field_use.h"
#include "query/catalogue/handle_accessors.h"
#include "query/catalogue/sample_catalogue.h"
#include "query/catalogue/table_comparison.h"
#include "query/catalogue/table_indexes.h"
#include "query/catalogue/table_list.h"
#include "query/catalogue/table_replacement.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

using TableRecords = CatalogueTest;

// Puts the same record in both lists: positions count in indexes, and additionalIndexes tells
// which of those are additional. Key field 0 means that the table needs a field.
void AddAdditionalIndex(QETableRecord& table, const char16_t* fileName) {
  QEIndexRecord index;
  index.keyFields = {0};
  index.fileName = fileName;
  table.indexes.push_back(index);
  table.additionalIndexes.push_back(index);
}

TEST_F(TableRecords, AnExactNameWinsOverALooseOne) {
  // The trailing blank and the capitals make this a loose match only. It is found while it stands
  // alone, and loses to the exact name added after it, so a search may not stop at the first loose
  // match.
  QETableRecord& loose = AddTable(u"ORDERS ", u"aA");
  EXPECT_EQ(QEFindTableByAlias(tables_, u"Orders"), &loose);
  QETableRecord& exact = AddTable(u"Orders", u"A");
  EXPECT_EQ(QEFindTableByAlias(tables_, u"Orders"), &exact);
  EXPECT_EQ(QEFindTableByFileName(tables_, u" ORDERS.DBF"), &exact);

  EXPECT_EQ(QEFindTableFieldByName(loose, u"A", NameMatch::kLoose), loose.fields[1].get());
  EXPECT_EQ(QEFindTableFieldByName(exact, u"a ", NameMatch::kLoose), exact.fields[0].get());
  EXPECT_EQ(QEFindTableFieldByName(exact, u"a", NameMatch::kExact), nullptr);
}

TEST_F(TableRecords, PositionsPastTheEndAndNullHandlesAreRefused) {
  QETableRecord& table = AddTable(u"T", u"A", {u"A"});
  const QEIndexRecord* index = nullptr;
  QEFieldRecord* field = nullptr;
  IndexKeyLength length;
  EXPECT_EQ(QEGetIndexHandle(table, 1, index), 28802);
  EXPECT_EQ(QEGetTableField(table, 1, field), 28802);
  EXPECT_EQ(QEDropIndex(table, 1), 28802);
  table.indexes[0].keyFields = {7};
  EXPECT_EQ(QEGetIndexKeyLength(table, 0, length), 28802);
  EXPECT_EQ(QERemoveTable(tables_, MakeTable(u"T", u"")), 28802);

  std::uint16_t joinType = 0;
  EXPECT_EQ(QEGetLinkJoinType(nullptr, joinType), 14596);
  EXPECT_EQ(joinType, 3);
  EXPECT_EQ(QESetTableMark(nullptr, true), 14596);
}

TEST_F(TableRecords, KeyNamesSkipAMissingFieldUnlessItIsTheLast) {
  QETableRecord& table = AddTable(u"T", u"ABC", {u"ABC", u"AB", u"=UPPER(A)"});
  // The object's field goes first, while the record's field whose address serves as its id still
  // exists. The reset then leaves an empty slot, so C keeps position 2 and the first index means
  // A, the gap and C.
  ObjectOf(table).DeleteFieldById(table.fields[1].get());
  table.fields[1].reset();
  QEStringHandle names;
  EXPECT_EQ(QEGetIndexKeyNamesAt(table, 0, names), kOk);
  EXPECT_EQ(names, u"A, C");
  EXPECT_EQ(QEGetIndexKeyNamesAt(table, 1, names), 28802);
  EXPECT_EQ(QEGetIndexKeyNamesAt(table, 2, names), kOk);
  EXPECT_EQ(names, u"UPPER(A)");

  // A position past the end is refused even in the middle, unlike an empty slot, and the names
  // already held are cleared.
  table.indexes[0].keyFields = {0, 7, 2};
  EXPECT_EQ(QEGetIndexKeyNamesAt(table, 0, names), 28802);
  EXPECT_EQ(names, std::nullopt);
}

TEST_F(TableRecords, DroppingAnIndexTakesOnlyItsOwnCopy) {
  QETableRecord& table = AddTable(u"T", u"A", {u"A"});
  AddAdditionalIndex(table, u"one.ndx");
  AddAdditionalIndex(table, u"two.ndx");
  // Position 0 is the table's own index on A, so both additional entries stay. The next drop meets
  // one.ndx, now at position 0, and takes its copy from the other list too.
  ASSERT_EQ(QEDropIndex(table, 0), kOk);
  EXPECT_EQ(table.additionalIndexes.size(), 2u);
  ASSERT_EQ(QEDropIndex(table, 0), kOk);
  ASSERT_EQ(table.additionalIndexes.size(), 1u);
  EXPECT_EQ(table.additionalIndexes[0].fileName, u"two.ndx");

  QEResetTable(table, objects_);
  EXPECT_EQ(QECountOwnIndexes(table), 0u);
  EXPECT_TRUE(ObjectOf(table).GetFieldList()->empty());
}

struct ReleaseCounter final : IUnknown {
  HRESULT WINAPI QueryInterface(const IID&, void**) override { return E_NOINTERFACE; }
  ULONG WINAPI AddRef() override { return 1; }
  ULONG WINAPI Release() override { return ++releases; }
  ULONG releases = 0;
};

TEST_F(TableRecords, OnlyTheMarkedDriversBufferHoldsAnInterface) {
  // Only the first name is the marked driver. The others are near misses, two of them shorter than
  // its stem, and under them the buffer is plain bytes.
  for (const auto& [driver, releases] :
       {std::pair(u"q2SMON.dll", true), {u"smon.dll", false}, {u"q2smo", false}, {u"q", false}}) {
    ReleaseCounter counter;
    {
      QETableRecord table;
      table.locationText = driver;
      const IUnknown* pointer = &counter;
      table.driverBuffer = {3, std::vector<std::uint8_t>(sizeof(void*))};
      std::memcpy(table.driverBuffer.data.data(), &pointer, sizeof(void*));
      // The move has to pass on the duty to release: if the emptied table released as well, the
      // count would be 2.
      const QETableRecord moved = std::move(table);
    }
    EXPECT_EQ(counter.releases, releases ? 1u : 0u);
  }
}

TEST_F(TableRecords, ClearingCanKeepTheStructure) {
  QETableRecord table = MakeTable(u"T", u"A", {u"A"});
  PutOnServer(table);
  table.serverBlock = std::make_shared<QEServerBlock>();
  QEClearTable(table, TableClearing::kKeepStructure);
  EXPECT_FALSE(table.isSql || table.logon || table.locationText || table.serverBlock);
  EXPECT_TRUE(table.alias && table.fields.size() == 1 && table.indexes.size() == 1);
  QEClearTable(table, TableClearing::kEverything);
  EXPECT_TRUE(!table.alias && table.fields.empty() && table.indexes.empty());
}

TEST_F(TableRecords, AFieldIsUsedByTheReportAsAFromFieldOrAsAKey) {
  QETableRecord& orders = AddTable(u"Orders", u"ABC");
  QETableRecord& lines = AddTable(u"Lines", u"ABC", {u"A", u"BC"});
  QETableRecord& idle = AddTable(u"Idle", u"A");
  // Index 1 of Lines is on B and C, so the link uses A of Orders and both of these. The report
  // adds C of Orders and B of Lines.
  QELinkRecord& link = AddLink(orders, u"A", lines, {true, 1, {}});
  const QEFieldChain report = {orders.fields[2].get(), lines.fields[1].get()};
  EXPECT_TRUE(FieldChainHoldsTableField(report, u"LINES"));
  EXPECT_FALSE(FieldChainHoldsTableField(report, u"Idle"));

  std::size_t count = 0;
  EXPECT_EQ(QECountFieldsInUse(orders, report, links_, count), kOk);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(QECountFieldsInUse(lines, report, links_, count), kOk);
  // B is in the report and also a key of the link, but counts once.
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(QEMarkTablesInUse(tables_, report, links_), kOk);
  EXPECT_TRUE(orders.marked && lines.marked && !idle.marked);
  QETableRecord* unused = nullptr;
  EXPECT_EQ(QEFindUnusedTable(tables_, report, links_, unused), kOk);
  EXPECT_EQ(unused, &idle);
  idle.fileName.reset();
  EXPECT_EQ(QEMarkTablesInUse(tables_, report, links_), 14596);
  EXPECT_EQ(QEDeleteTable(tables_, objects_, idle), kOk);
  EXPECT_EQ(objects_.size(), 2u);

  link.index = {};
  EXPECT_EQ(QECountFieldsInUse(lines, report, links_, count), 14596);
}

TEST_F(TableRecords, EachChangeHasItsBit) {
  using T = QETableRecord;
  // Each row makes one change to an otherwise equal table and gives the whole mask, so a change
  // that set a second bit would fail too. A mask of 0 is for another spelling of the same thing,
  // such as a file name in other case.
  const struct {
    std::uint32_t changes;
    bool structure;
    void (*change)(T&);
  } cases[] = {
      {0, false, [](T& t) { t.fileName = u" t.DBF"; }},
      {0, false, [](T& t) { t.newPath = u"e:\\base\\NEW.dbf"; }},
      {0x8, true, [](T& t) { t.alias = u"t"; }},
      {0x8, false, [](T& t) { t.alias = t.fileName = u""; }},
      {0x10, true, [](T& t) { t.indexes.clear(); }},
      {0x10, true, [](T& t) { t.indexes[0].kind = 2; }},
      {0x10, false, [](T& t) { t.indexes[0].tagName = u""; }},
      {0x40, false, [](T& t) { t.hasAltPath = true; }},
      {0x80, false, [](T& t) { t.options1 = 1; }},
      {0x100, false, [](T& t) { t.options2 = 1; }},
      {0x200, false, [](T& t) { t.locationText1 = u"other"; }},
      {0x800, false, [](T& t) { t.fileName = u"U.dbf"; }},
      {0x800, false, [](T& t) { t.newPathText = u"other"; }},
      {0x800, false, [](T& t) { t.newPath = u"F:\\new.dbf"; }},
      {0x10000, true, [](T& t) { t.fields.pop_back(); }},
      {0x20000, true, [](T& t) { t.fields[1].reset(); }},
      {0x40000, true, [](T& t) { t.fields[1]->name = u"b"; }},
      {0x80000, false, [](T& t) { t.fields[1]->alias = u"Second"; }},
      {0x100000, true, [](T& t) { t.fields[1]->valueType = kDbDate; }},
      {0x200000, true, [](T& t) { t.fields[1]->length = 5; }},
      {0x400000, false, [](T& t) { t.fields[1]->storage->value1 = 5; }},
      {0x800000, false, [](T& t) { t.fields[1]->storage->value2 = 5; }},
      {0x1000000, false, [](T& t) { t.fields[1]->storage->storedWidth = 5; }},
      {0x2000000, false, [](T& t) { t.fields[1]->storage->value4 = 5; }},
  };
  const auto make = [] {
    T table = MakeTable(u"T", u"AB", {u"A"});
    table.hasNewPath = true;
    table.newPath = u"new.dbf";
    table.newPathText = table.locationText1 = u"text";
    return table;
  };
  TableDifferences found;
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    T changed = make();
    each.change(changed);
    // The relative new.dbf is taken from this folder, so e:\base\NEW.dbf is the same path and
    // F:\new.dbf is a difference.
    ASSERT_EQ(QECompareTableDefinitions(make(), changed, u"E:\\Base\\", found), kOk);
    EXPECT_EQ(found.changes, each.changes);
    EXPECT_EQ(found.structureDiffers, each.structure);
  }
  EXPECT_EQ(QECompareTableDefinitions(T(), make(), u"", found), 14596);

  // Texts compared as paths must be there on both sides.
  for (const auto change : std::initializer_list<void (*)(T&)>{
           [](T& t) { t.fileName.reset(); },
           [](T& t) { t.altPath.reset(); },
       }) {
    const auto unnamed = [&make] {
      T table = make();
      table.fileName = u"";
      table.hasAltPath = true;
      table.altPath = u"alt";
      return table;
    };
    T changed = unnamed();
    change(changed);
    EXPECT_EQ(QECompareTableDefinitions(unnamed(), changed, u"", found), 14596);
  }
}

TEST_F(TableRecords, AdditionalIndexesAreNoChangeWhileTheirFilesExist) {
  QETableRecord extended = MakeTable(u"T", u"A", {u"A"});
  extended.folder = root_.Path();
  AddAdditionalIndex(extended, u"extra.ndx");
  AddAdditionalIndex(extended, u"");
  extended.additionalIndexes[1].inTableFile = true;

  // The files add up from round to round. After extra.ndx alone the second index still lacks its
  // file, giving 0x10; once T.ndx is there too, nothing differs.
  for (const auto& [file, changes] : {std::pair(u"extra.ndx", 0x10u), {u"T.ndx", 0u}}) {
    root_.Write(file, "");
    TableDifferences found;
    ASSERT_EQ(QECompareTableDefinitions(extended, MakeTable(u"T", u"A", {u"A"}), u"", found), kOk);
    EXPECT_EQ(found.changes, changes);
  }
}

class TableReplacement : public CatalogueTest {
 protected:
  Status Replace(QETableRecord& table, QETableRecord& definition) {
    FieldNumberMap numbers;
    for (const auto& field : definition.fields) {
      // The size is taken before the insertion, so C, B, A become 0, 1, 2. A repeated name would
      // keep its first number.
      numbers.emplace(*field->name, static_cast<std::uint16_t>(numbers.size()));
    }
    return QEReplaceTable(links_, objects_, table,
                          std::make_unique<FileInDictionary>(tables_, definition.alias), definition,
                          numbers);
  }

  QETableRecord& master_ = AddTable(u"Master", u"AB", {u"A"});
  QETableRecord& detail_ = AddTable(u"Detail", u"ABC", {u"AB", u"=C+A+X", u"=F(B)", u"C"});
  QETableRecord definition_ = MakeTable(u"Detail", u"CBA", {u"=f(b) ", u"BA", u"CA", u"AB", u"A"});
};

TEST_F(TableReplacement, LinksFollowTheirIndexesOrAreRemoved) {
  for (std::uint16_t index = 0; index < 4; ++index) {
    AddLink(master_, u"A", detail_, {true, index, {}});
  }
  AddLink(detail_, u"A", master_);
  // Kept only to compare addresses. Replace makes the new object while this one still exists, so
  // the two cannot be equal.
  const TableInDictionary* oldObject = objects_.At(1);
  detail_.folder = u"";

  ASSERT_EQ(Replace(detail_, definition_), kOk);
  Numbers numbers;
  for (const auto& link : links_) numbers.push_back(link->index.number);
  // AB goes from 0 to 3, =C+A+X to 2, which is on C and A, and =F(B) to 0, whose text differs only
  // in case and a blank. The link on C finds no index on C alone and is removed, as is the link
  // that starts from the detail.
  EXPECT_EQ(numbers, (Numbers{3, 2, 0}));
  const std::string removed =
      "A link of the table Detail no longer fits the table and was removed.|";
  EXPECT_EQ(NewBoxes(), removed + removed);
  EXPECT_EQ(detail_.fields[0]->name, u"C");
  // The definition ends up with the old fields, so the two records trade contents.
  EXPECT_EQ(definition_.fields[0]->name, u"A");
  EXPECT_EQ(detail_.folder, u"");
  EXPECT_TRUE(objects_.size() == 2 && objects_.At(1) != oldObject);
}

TEST_F(TableReplacement, ALinkThatLeavesItsServerBecomesAFileLink) {
  PutOnServer(master_);
  PutOnServer(detail_);
  definition_.indexes.erase(definition_.indexes.begin() + 3);
  // A server link lists key fields instead of naming an index; 0 is A in the detail's old order,
  // which is position 2 in the new one.
  QELinkRecord& link = AddLink(master_, u"A", detail_, {false, 0, {0}});
  link.joinType = 4;

  ASSERT_EQ(Replace(detail_, definition_), kOk);
  ASSERT_EQ(links_.size(), 1u);
  EXPECT_TRUE(link.index.indexed && link.index.list.empty());
  EXPECT_EQ(link.index.number, 3);  // the index on the first key field alone
  EXPECT_EQ(link.joinType, 3);
}

TEST_F(TableReplacement, AdditionalIndexesThatStillFitAreCarriedOver) {
  master_.folder = root_.Path();
  root_.Write(u"extra.ndx", "");
  AddAdditionalIndex(master_, u"extra.ndx");
  QETableRecord definition = MakeTable(u"Master", u"ABC", {u"A"});
  ASSERT_EQ(Replace(master_, definition), kOk);
  ASSERT_EQ(master_.indexes.size(), 2u);
  EXPECT_TRUE(QEIsAdditionalIndex(master_, 1));
}

TEST_F(TableReplacement, WithoutMemoryNoLinkKeepsTheOtherDefinitionsFields) {
  AddLink(detail_, u"A", master_);
  // Lets one more allocation through in each round until the first field is no longer A, which
  // shows that the fields were exchanged. Before that the link must still be there, and afterwards
  // it must be gone even if the call threw late.
  for (std::size_t allowed = 0; detail_.fields[0]->name == u"A"; ++allowed) {
    ASSERT_EQ(links_.size(), 1u);
    try {
      const AllocationFault fault(allowed);
      Replace(detail_, definition_);
    } catch (const std::bad_alloc&) {
    }
    ASSERT_EQ(objects_.size(), 2u);
  }
  EXPECT_TRUE(links_.empty());
}

}  // namespace
}  // namespace tsdb
