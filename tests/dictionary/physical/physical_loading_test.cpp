// Physical tables that come from the dictionary's tables.
#include <gtest/gtest.h>

#include "../storage/empty_tables.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/physical/physical_dict_table.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/physical/physical_dir_table.h"
#include "dictionary/physical/physical_sql_table.h"
#include "recording_stream.h"
#include "support/allocation/allocation_fault.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

// Rows go straight into empty dictionary tables, and Load then builds physical tables from them.
// The constructor takes the version letter because it affects which columns are used.
class PhysicalLoadingTest : public testing::Test {
 protected:
  explicit PhysicalLoadingTest(std::uint8_t letter = 'B')
      : dictionary(u"Sales", u"D:\\sales.dc5", u"", {1, 1, letter}, 1000) {}

  void SetUp() override { OpenEmptyTables(tables, root.Path(u"sales")); }

  // type_identity_t keeps the row out of template deduction, so Row comes from the table alone and
  // callers can pass a braced list.
  template <typename Row>
  void Add(TableFile<Row>& table, const std::type_identity_t<Row>& row) {
    ASSERT_TRUE(table.Insert(row));
  }

  // A field needs two rows: one that ties it to its table with an order number, and one that
  // describes it. The number keeps rising across tables, which is harmless because only the order
  // within one table counts.
  void AddField(ObjectId tableId, const PhysicalFieldRow& field) {
    Add(tables.ptf, {tableId, field.id, nextNumber++});
    Add(tables.pfd, field);
  }

  // Leaves the tables closed, as loading a dictionary does.
  PhysicalTable& Load() {
    // Only the tables themselves are read here; fields and indexes follow when EnsureLoaded is
    // called.
    EXPECT_TRUE(physical.LoadTablesFromRecords());
    tables.CloseTables(OpenMode::kRead);
    return *physical.GetTableList().begin()->get();
  }

  ScopedSystemRoot root;
  KestrelDictionary dictionary;
  DictionaryTables& tables = dictionary.GetTables();
  PhysicalDictionary& physical = dictionary.GetPhysicalDictionary();
  std::uint16_t nextNumber = 0;
};

// The kind follows from which columns are filled. A row without a server is a file, a dictionary
// path makes it a dictionary even when a folder path is present too, a folder path alone makes it
// a directory, and a server with neither is SQL.
TEST_F(PhysicalLoadingTest, TheLocationColumnsChooseTheKind) {
  // The logon text is split at the line break, and the part before it becomes the user id.
  Add(tables.psv, {9, u"srv", u"db", u"sa\nsecret"});
  // This row is added first but has the highest id. Load still returns table 10, so the list is
  // ordered by id.
  Add(tables.ptb, {.id = 13, .alias = u"Sql", .serverId = 9, .paramCount = 2});
  Add(tables.ptb, {.id = 10, .fileName = u"a.dbf", .absoluteLocation = u"D:\\x\\", .fileType = 2});
  Add(tables.ptb, {.id = 11,
                   .sessionUserId = u"Inner",
                   .serverId = 9,
                   .dictionaryPath = u"D:\\y\\other.dc5",
                   .dictionaryRelativeLocation = u"y\\",
                   .folderPath = u"D:\\z\\"});
  Add(tables.ptb, {.id = 12,
                   .sessionUserId = u"ann",
                   .relativeLocation = u"own",
                   .serverId = 9,
                   .folderPath = u"D:\\z\\base.mdb"});

  EXPECT_EQ(Load().GetKind(), PhysicalTableKind::kFile);
  EXPECT_EQ(physical.GetTable(0)->GetDataLocation().GetFullPath(), u"D:\\x\\a.dbf");

  const PhysicalDictTable* dict = physical.FindTableById(11)->AsDictTable();
  ASSERT_TRUE(dict);
  EXPECT_EQ(dict->GetDriverTableName(), u"Inner");
  EXPECT_EQ(dict->GetDataLocation().GetFileName(), u"other.dc5");
  EXPECT_EQ(dict->GetDictLocation().GetRelativeLocation(), u"y\\");

  const PhysicalDirTable* dir = physical.FindTableById(12)->AsDirTable();
  ASSERT_TRUE(dir);
  EXPECT_EQ(dir->GetSessionInfo()->userId, u"ann");
  // For a directory table the relative location column supplies the directory text, which is why
  // the location's own relative part stays empty.
  EXPECT_EQ(dir->GetDirText(), u"own");
  EXPECT_EQ(dir->GetLocation().GetRelativeLocation(), u"");
  EXPECT_EQ(dir->GetDataLocation().GetFullPath(), u"D:\\z\\base.mdb");

  const PhysicalSQLTable* sql = physical.FindTableById(13)->AsSqlTable();
  ASSERT_TRUE(sql);
  EXPECT_EQ(sql->GetFullPath(), u"srv.Sql");
  EXPECT_EQ(sql->GetLogonTexts().userId, u"sa");
  EXPECT_EQ(sql->GetParamCount(), 2U);
  // The count comes from the table's row, but the parameters themselves are not there yet, so a
  // caller must expect null.
  EXPECT_EQ(sql->GetParam(0), nullptr);
}

struct VersionATest : PhysicalLoadingTest {
  VersionATest() : PhysicalLoadingTest('A') {}
};

TEST_F(VersionATest, HasNoParameterCount) {
  // The logon row is required, since a server id without one makes the whole load fail.
  Add(tables.psv, {9});
  Add(tables.ptb, {.id = 10, .serverId = 9, .paramCount = 2});
  // The row says 2, but with version letter A that column is ignored.
  EXPECT_EQ(Load().AsSqlTable()->GetParamCount(), 0U);
}

TEST_F(PhysicalLoadingTest, AMissingLogonOrAnUnreadableTableFailsTheLoad) {
  // Server 9 has no row in psv.
  Add(tables.ptb, {.id = 10, .serverId = 9});
  EXPECT_FALSE(physical.LoadTablesFromRecords());
  tables.ptb.Close(OpenMode::kRead);
  EXPECT_FALSE(physical.LoadTablesFromRecords());
}

// Loading is counted: two calls of EnsureLoaded read the records once, shown by a single wait
// cursor, and one ReleaseLoad leaves a count of 1. The tables opened for reading are closed again
// as soon as the load is done.
TEST_F(PhysicalLoadingTest, FieldsAndIndexesLoadOnFirstUseAndOnce) {
  Add(tables.ptb, {.id = 10, .alias = u"My Table", .fieldCount = 2, .indexCount = 1});
  // Id 21 is added before 20, so A comes first only if fields are ordered by number and not by id.
  AddField(10, {.id = 21, .name = u"A", .valueType = 4, .byteLength = 4, .nativeLength = 8});
  AddField(10, {.id = 20, .name = u"B", .nativeLength = 3});
  Add(tables.ptx, {10, 30, 0});
  Add(tables.qxx, {.id = 30, .unique = 1, .keyFieldCount = 3});
  // The rows are out of order and name a field 99 that does not exist. Sorted by the last column,
  // they give B, the missing field, then A. The missing one is skipped, which leaves "B, A" and a
  // key length of 3 + 8 = 11, taken from the native lengths.
  for (const MemberRow& key : {MemberRow{30, 21, 2}, {30, 99, 1}, {30, 20, 0}})
    Add(tables.pxf, key);
  PhysicalTable& table = Load();
  EXPECT_EQ(table.GetFieldCount(), 0U);

  const WaitCursorWatcher cursor;
  ASSERT_TRUE(table.EnsureLoaded());
  ASSERT_TRUE(table.EnsureLoaded());
  EXPECT_EQ(cursor.timesShown(), 1);
  EXPECT_EQ(table.ReleaseLoad(), 1U);
  EXPECT_FALSE(tables.ptf.IsOpen(OpenMode::kRead));

  ASSERT_EQ(table.GetFieldCount(), 2U);
  EXPECT_EQ(table.GetField(0)->GetQualifiedName(), u"My Table.A");
  EXPECT_EQ(table.GetField(0)->GetSafeQualifiedName(), u"My_Table.A");
  // The stale name shows that the whole record is overwritten, not just the members that have a
  // value.
  DriverFieldRecord record{.name = u"stale"};
  table.GetField(0)->DescribeToDriver(record);
  EXPECT_TRUE(record.name.empty() && record.valueType == kDbInt32 && record.byteLength == 4);
  EXPECT_EQ(table.FindIndexById(30)->GetExpressionText(), u"B, A");
  EXPECT_EQ(table.FindIndexById(30)->GetKeyLength(), 11U);
}

// The row's counts are compared with what is really found. After a failure the fields read so far
// stay, but a further attempt must not append them again; the same first pointer and a count of 1
// prove that.
TEST_F(PhysicalLoadingTest, ADamagedTableFailsEveryTimeAndNeverGrows) {
  Add(tables.ptb, {.id = 10, .fieldCount = 2});  // has one field
  AddField(10, {.id = 20});
  Add(tables.ptb, {.id = 11, .fieldCount = 2});  // lists its one field twice
  AddField(11, {.id = 21});
  Add(tables.ptf, {11, 21, 9});
  Add(tables.ptb, {.id = 12, .fieldCount = 1, .indexCount = 1});  // its index lacks a key row
  AddField(12, {.id = 22});
  Add(tables.ptx, {12, 30, 0});
  Add(tables.qxx, {.id = 30, .keyFieldCount = 2});
  Add(tables.pxf, {30, 22, 0});
  // The damage does not show yet, because only the table rows have been read.
  Load();

  for (const auto& table : physical.GetTableList()) {
    SCOPED_TRACE(table->GetID());
    EXPECT_FALSE(table->EnsureLoaded());
    const PhysicalField* first = table->GetField(0);
    RecordingStream stream;
    // Saving needs the fields and therefore fails as well, rather than writing an incomplete
    // table.
    EXPECT_FALSE(table->SaveToStream(stream));
    EXPECT_FALSE(table->EnsureLoaded());
    EXPECT_EQ(table->GetField(0), first);
    EXPECT_EQ(table->GetFieldCount(), 1U);
    EXPECT_EQ(table->GetIndexCount(), 0U);
    // Failed attempts add nothing to the load count, so there is nothing to release.
    EXPECT_EQ(table->ReleaseLoad(), 0U);
  }
}

TEST_F(PhysicalLoadingTest, ALoadThatRunsOutOfMemoryClosesItsTablesAndCanBeRepeated) {
  Add(tables.ptb, {.id = 10, .fieldCount = 2, .indexCount = 1});
  AddField(10, {.id = 20, .name = u"A"});
  AddField(10, {.id = 21, .name = u"B"});
  Add(tables.ptx, {10, 30, 0});
  Add(tables.qxx, {.id = 30, .keyFieldCount = 1});
  Add(tables.pxf, {30, 21, 0});
  PhysicalTable& table = Load();

  const BoxRecorder recorder;
  bool loaded = false;
  // Each pass allows one more allocation than the last, so the failure moves through the load step
  // by step until one pass gets through.
  for (std::size_t allowed = 0; !loaded; ++allowed) {
    try {
      // The fault lives only inside the try block, so the checks after it can allocate freely.
      const AllocationFault fault(allowed);
      loaded = table.EnsureLoaded();
    } catch (const std::bad_alloc&) {
    }
    // Whether the attempt threw or returned false, no table may stay open for reading.
    for (const DictionaryOpenFile* file : tables.All()) ASSERT_FALSE(file->IsOpen(OpenMode::kRead));
    // This bound ends the test if the load never succeeds.
    ASSERT_LT(allowed, 100000U);
  }
  // Exactly two fields: the interrupted attempts left no duplicates.
  EXPECT_EQ(table.GetFieldCount(), 2U);
  EXPECT_EQ(table.GetIndex(0)->GetExpressionText(), u"B");
}

TEST_F(PhysicalLoadingTest, AFieldIsFoundByLoadingOnlyItsTable) {
  for (const ObjectId id : {10, 11}) {
    Add(tables.ptb, {.id = id, .fieldCount = 1});
    AddField(id, {.id = id + 10});
  }
  const PhysicalTable& first = Load();
  // The field tables are kept open in this scope for the lookups that read stored rows.
  const ScopedFieldTables open(tables);
  EXPECT_EQ(physical.FindStoredFieldById(21)->GetTable().GetID(), 11);
  // Table 10 comes first in the list but is still unloaded, so the lookup went to the stored rows
  // to learn which table owns field 21.
  EXPECT_EQ(first.GetFieldCount(), 0U);
  EXPECT_EQ(physical.FindStoredFieldById(22), nullptr);
  EXPECT_EQ(physical.FindFieldById(20)->GetTable().GetID(), 10);
}

TEST_F(PhysicalLoadingTest, TheXBaseDriversShortMemosAreWidened) {
  Add(tables.ptb, {.id = 10, .driverDllName = u"qxbxbse.dll", .fieldCount = 3});
  AddField(10, {.id = 20, .valueType = 14, .byteLength = 4});
  AddField(10, {.id = 21, .valueType = 13, .byteLength = 8});
  AddField(10, {.id = 22, .valueType = 12, .byteLength = 4});
  PhysicalTable& table = Load();
  ASSERT_TRUE(table.EnsureLoaded());

  std::vector<int> lengths;
  for (const auto& field : table.GetFieldList()) {
    lengths.push_back(field->GetFieldInfo().byteLength);
    lengths.push_back(field->GetFieldInfo().privateInfo.nativeLength);
  }
  // Pairs of byte length and native length. Type 14 with 4 bytes becomes 8 and 8, type 13 already
  // has 8 and keeps its native 0, and type 12 is left at 4.
  EXPECT_EQ(lengths, (std::vector{8, 8, 8, 0, 4, 0}));
}

// The driver's file name decides, and its case does not matter. The first driver loses the
// brackets in alias, file name and field name; the second loses them in the field name but keeps
// them in the file name; the third keeps them all.
TEST_F(PhysicalLoadingTest, OnlyTheBracketingDriversNamesLoseTheirBrackets) {
  const struct {
    const char16_t *driver, *alias;
    const char16_t* expected;
  } cases[] = {
      {u"Q2SSQL.DLL", u"[T]", u"T db.dbo.T F"},
      {u"qxssql.dll", u"T", u"T db.dbo.[T] F"},
      {u"q2sodbc.dll", u"[T]", u"[T] db.dbo.[T] [F]"},
  };
  Add(tables.psv, {9});
  ObjectId id = 10;
  for (const auto& test : cases) {
    // Ids rise with the cases, from 11 on. As tables are listed by id, position i below belongs to
    // case i.
    Add(tables.ptb, {.id = ++id,
                     .alias = test.alias,
                     .fileName = u"db.dbo.[T]",
                     .serverId = 9,
                     .driverDllName = test.driver,
                     .fieldCount = 1});
    AddField(id, {.id = id + 10, .name = u"[F]"});
  }
  Load();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    PhysicalTable& table = *physical.GetTable(i);
    // Field names exist only after loading, so this must precede the comparison.
    ASSERT_TRUE(table.EnsureLoaded());
    EXPECT_EQ(table.GetAlias() + u' ' + table.GetLocation().GetFileName() + u' ' +
                  table.GetField(0)->GetName(),
              cases[i].expected)
        << "case " << i;
  }
}

}  // namespace
}  // namespace tsdb
