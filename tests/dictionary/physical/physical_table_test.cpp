// Physical tables that are built in memory.
#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/physical/physical_dict_table.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/physical/physical_dir_table.h"
#include "dictionary/physical/physical_sql_table.h"
#include "foundation/tlv/tlv_memory.h"
#include "recording_stream.h"

namespace tsdb {
namespace {

// The initialisers run in declaration order: physical is a reference obtained from dictionary, so
// dictionary has to stand above it. The dictionary's own path, in D:\data\reports, is the base of
// the relative locations that the tests expect.
class PhysicalTableTest : public testing::Test {
 protected:
  template <typename Table, typename... Arguments>
  Table& Add(Arguments&&... arguments) {
    // The arguments are passed on as lvalues, so nothing is moved out of a caller's object, and
    // the id always comes last. The reference must be taken before the pointer is moved into the
    // dictionary, which leaves the local one null.
    auto table = std::make_unique<Table>(physical, arguments..., kNewObjectId);
    Table& added = *table;
    physical.AddTable(std::move(table));
    return added;
  }

  PhysicalDBTable& AddFile(std::u16string_view path) {
    return Add<PhysicalDBTable>(LocationInfo(path), access);
  }

  PhysicalSQLTable& AddSql(std::u16string_view driver, const SQLServerInfo& logon) {
    PhysicalSQLTable& table = Add<PhysicalSQLTable>(u"dbo.T", driver, LegacyServer());
    table.SetServerInfo(logon);
    return table;
  }

  static PhysicalField* AddField(PhysicalTable& table, std::u16string_view name) {
    return &table.AddField(
        std::make_unique<PhysicalField>(table, PhysicalFieldInfo{name}, kNewObjectId));
  }

  static PhysicalIndex* AddIndex(PhysicalTable& table, std::vector<PhysicalField*> keys) {
    return &table.AddIndex(
        std::make_unique<PhysicalIndex>(table, PhysicalIndexInfo{.keyFields = keys}, kNewObjectId));
  }

  KestrelDictionary dictionary{u"Sales", u"D:\\data\\reports\\sales.dc5", u"", {1, 1, 'B'}, 100};
  PhysicalDictionary& physical = dictionary.GetPhysicalDictionary();
  const FileAccess access{0, u"qxbjet.dll", PhysicalSessionInfo{u"ann"}};
};

TEST_F(PhysicalTableTest, ListsKeepTheirCountsAndLookUps) {
  PhysicalTable& table = AddFile(u"D:\\a.dbf");
  PhysicalField* a = AddField(table, u"A");
  const PhysicalIndex* index = AddIndex(table, {a});
  // A copy with the same id goes in front of the first field. The look-up by id then yields the
  // one that stands first in the list, and with two fields position 2 is past the end and gives
  // null.
  const PhysicalField& twin = table.InsertField(std::make_unique<PhysicalField>(*a, a->GetID()), 0);
  EXPECT_EQ(table.FindFieldById(a->GetID()), &twin);
  EXPECT_EQ(table.GetField(2), nullptr);

  // The result is kept because twin is used again below, for a second removal and for its id,
  // after the table has let go of it.
  const auto removed = table.RemoveField(twin);
  EXPECT_EQ(table.FindFieldById(a->GetID()), a);
  EXPECT_NE(table.RemoveField(*a), nullptr);
  EXPECT_EQ(table.RemoveField(twin), nullptr);
  EXPECT_EQ(table.FindFieldById(twin.GetID()), nullptr);
  EXPECT_EQ(table.GetDeclaredFieldCount(), 0U);
  // The index outlives its key field: the position answers null once the field has left the table.
  EXPECT_EQ(index->GetKeyField(0), nullptr);
  EXPECT_TRUE(table.EnsureLoaded());
}

// An index is found when the names are exactly its key fields, in whatever order, so A alone finds
// nothing although it is part of an index.
TEST_F(PhysicalTableTest, FindsAnIndexByItsFieldNamesInAnyOrder) {
  PhysicalTable& table = AddFile(u"D:\\a.dbf");
  // Asked before there is an index, so there is no first one to fall back on.
  EXPECT_EQ(table.FindIndexByFieldNames(u""), nullptr);
  PhysicalField* a = AddField(table, u"A");
  PhysicalField* b = AddField(table, u"B");
  const PhysicalIndex* single = AddIndex(table, {b});
  const PhysicalIndex* both = AddIndex(table, {a, b});

  // Empty names between commas are skipped, and a list with no names left gives the first index,
  // which is single. A space before a name is ignored, but one after it counts: "A, B" is found
  // and "A ,B" is not. Case counts too.
  const std::pair<const char16_t*, const PhysicalIndex*> cases[] = {
      {u"A, B", both},    {u"B,,A", both}, {u"B", single},    {u",,", single},
      {u"A ,B", nullptr}, {u"A", nullptr}, {u"a,b", nullptr}, {u"B, ", nullptr},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(table.FindIndexByFieldNames(test.first), test.second) << "case " << &test - cases;
  }
}

TEST_F(PhysicalTableTest, RelocatesGroupsOfTables) {
  const PhysicalTable& a = AddFile(u"D:\\old\\a.dbf");
  const PhysicalTable& b = AddFile(u"D:\\old\\b.dbf");
  // The folder differs from that of the first two in case alone, which is enough to keep this
  // table out of their group.
  const PhysicalTable& other = AddFile(u"D:\\OLD\\c.dbf");
  const auto& inner = Add<PhysicalDictTable>(u"", access, u"T", u"D:\\old\\x.dc5", 0);
  const auto& dir = Add<PhysicalDirTable>(u"T", access, u"D:\\old\\base.mdb", u"", 0);
  EXPECT_EQ(physical.CountTablesLike(a), 2U);
  EXPECT_EQ(physical.FindTableByName(u"b.dbf", PhysicalDictionary::NameKind::kFileName), &b);
  // Two tables are added with the name T; the one added first is found.
  EXPECT_EQ(physical.FindTableByName(u"T", PhysicalDictionary::NameKind::kAlias), &inner);

  // Adding the tables may have marked the dictionary, so the mark is cleared to show that the
  // relocation sets it.
  dictionary.ClearModified();
  physical.SetLocationAll(u"D:\\data\\new\\", a.GetLocation().GetAbsoluteLocation());
  EXPECT_TRUE(dictionary.IsModified());
  EXPECT_EQ(b.GetFullPath(), u"D:\\data\\new\\b.dbf");
  EXPECT_EQ(b.GetLocation().GetRelativeLocation(), u"..\\new\\");
  EXPECT_EQ(other.GetFullPath(), u"D:\\OLD\\c.dbf");

  // Without an old location there is no such choice, and c.dbf moves as well. A table with an
  // empty path has no file name to carry over and stays empty.
  physical.SetLocationAll(u"D:\\all\\", std::nullopt);
  EXPECT_EQ(other.GetFullPath(), u"D:\\all\\c.dbf");
  EXPECT_EQ(inner.GetFullPath(), u"");

  // The dictionary that a table reads from and the base file of a folder table are separate
  // locations, each with its own call. The first takes a folder and keeps x.dc5; the second takes
  // a full path, file name included.
  physical.SetDictFolderAll(u"D:\\dicts\\", u"D:\\old\\");
  physical.SetDirLocationAll(LocationInfo(u"D:\\data\\new.mdb"), dir.GetFolderLocation());
  physical.MakeAllRelative();
  EXPECT_EQ(inner.GetDictLocation().GetFullPath(), u"D:\\dicts\\x.dc5");
  EXPECT_EQ(dir.GetFolderLocation().GetFullPath(), u"D:\\data\\new.mdb");
  EXPECT_EQ(dir.GetFolderLocation().GetRelativeLocation(), u"..\\");
}

TEST_F(PhysicalTableTest, TablesShareAServerOnlyWithinADriverAndAThread) {
  // With no SQL table to update, a null logon is accepted. The same call fails at the end of the
  // test, when there are four.
  EXPECT_TRUE(physical.UpdateSqlLogonAll(1, nullptr));
  const auto& table = AddSql(u"q2ssql.dll", {{.server = u"srv", .database = u"a"}, 1});
  // Driver and server differ from the first table's in case alone, which still makes one server.
  // The databases a and b differ, so the stricter level does not match.
  const auto& sibling = AddSql(u"Q2SSQL.DLL", {{.server = u"SRV", .database = u"b"}, 1});
  EXPECT_TRUE(table.IsSameServer(sibling));
  EXPECT_FALSE(table.IsSameServer(sibling, LogonMatch::kDatabase));
  // AddSql also puts the new table into the dictionary, so this one and the next take part in the
  // count below. That count is 3, more than the two that share a server, because it asks for less
  // than IsSameServer does.
  EXPECT_FALSE(table.IsSameServer(AddSql(u"q2ssql.dll", {{.server = u"srv"}, 2})));
  EXPECT_FALSE(table.IsSameServer(AddSql(u"q2sodbc.dll", {{.server = u"srv"}, 1})));
  EXPECT_EQ(physical.CountTablesLike(table), 3U);
  EXPECT_FALSE(physical.UpdateSqlLogonAll(1, nullptr));
}

TEST_F(PhysicalTableTest, ACloneNamesTheSameData) {
  // The one source table with a field, without which the field count of 0 expected from the clones
  // would prove nothing.
  AddField(AddFile(u"D:\\a.mdb"), u"A");
  Add<PhysicalDictTable>(u"D:\\t", access, u"T", u"D:\\x.dc5", 0);
  Add<PhysicalDirTable>(u"T", access, u"D:\\base.mdb", u"own", 0);
  AddSql(u"q2ssql.dll", SQLServerInfo({.server = u"srv"}));
  for (const auto& table : physical.GetTableList()) {
    const auto clone = table->Clone(7);
    EXPECT_EQ(clone->GetKind(), table->GetKind());
    EXPECT_EQ(clone->GetDataLocation().GetFullPath(), table->GetDataLocation().GetFullPath());
    EXPECT_EQ(clone->GetServerName(), table->GetServerName());
    EXPECT_EQ(clone->IsJetOrDao(), clone->IsFileKind());
    EXPECT_EQ(clone->GetFieldCount(), 0U);
  }
}

TEST_F(PhysicalTableTest, TheStreamHoldsTheLogonWithoutItsPassword) {
  auto& table = AddSql(u"q2ssql.dll", SQLServerInfo({std::nullopt, u"s", u"d", u"u", u"secret"}));
  RecordingStream stream;
  ASSERT_TRUE(table.SaveToStream(stream));
  // Tag 0x500D and length 7, low bytes first, then the texts, each closed by a zero. The absent
  // server type is just its zero, then come s, d and u: 1 + 2 + 2 + 2 = 7 bytes. The password is
  // left out.
  const std::vector<std::uint8_t> logon = {0x0D, 0x50, 7, 0, 0, 's', 0, 'd', 0, 'u', 0};
  EXPECT_TRUE(std::equal(logon.begin(), logon.end(), stream.bytes().last(logon.size()).begin()));

  // Swaps the logon, which is the last element of the saved table, for another value and loads the
  // result.
  const auto loadWithLogon = [&](PhysicalSQLTable& loaded, const std::vector<std::uint8_t>& value) {
    ByteWriter bytes;
    bytes.Bytes(stream.bytes().first(stream.bytes().size() - logon.size()));
    bytes.U16(0x500D).U16(static_cast<std::uint16_t>(value.size())).Bytes(value);
    TLVMemory in(bytes.bytes());
    return loaded.LoadFromStream(in);
  };
  PhysicalSQLTable loaded(physical, kPendingObjectId);
  // The last text lacks its closing zero, so the load fails. An empty value is accepted and gives
  // a logon without texts.
  EXPECT_FALSE(loadWithLogon(loaded, {0, 's', 0, 'd', 0, 'u'}));
  ASSERT_TRUE(loadWithLogon(loaded, {}));
  EXPECT_TRUE(loaded.GetServerInfo().Matches(SQLServerInfo(), LogonMatch::kUser));
}

TEST_F(PhysicalTableTest, AnIndexHasAtMostSixteenKeyFieldsInTheStream) {
  PhysicalTable& table = AddFile(u"D:\\a.dbf");
  // One field sixteen times over: the limit counts key positions, not different fields.
  PhysicalIndex& index = *AddIndex(table, std::vector(16, AddField(table, u"A")));
  RecordingStream stream;
  ASSERT_TRUE(index.SaveToStream(stream));

  std::vector<std::uint8_t> bytes(stream.bytes().begin(), stream.bytes().end());
  for (const bool fits : {true, false}) {
    // Byte 78 of the value, behind the 4 bytes of tag and length, is the low byte of the key
    // count. It follows the five flags, which start at 68 and take two bytes each: 68 + 5 * 2 =
    // 78.
    bytes[4 + 78] = fits ? 16 : 17;
    TLVMemory in(bytes);
    EXPECT_EQ(PhysicalIndex(table, kPendingObjectId).LoadFromStream(in), fits);
  }

  // A seventeenth key put in directly makes saving the whole table fail. The load count is back at
  // 0 after one EnsureLoaded and one release, so the failed save kept no load of its own.
  index.GetIndexInfo().keyFields.push_back(table.GetField(0));
  EXPECT_FALSE(table.SaveToStream(stream));
  EXPECT_TRUE(table.EnsureLoaded());
  EXPECT_EQ(table.ReleaseLoad(), 0U);
}

// A stored flag may be a number other than 0 or 1. It reads as true, yet saving must give back the
// same number, so that loading and saving changes no byte.
TEST_F(PhysicalTableTest, FlagsAreWrittenBackAsTheyWereStored) {
  PhysicalTable& table = AddFile(u"D:\\a.dbf");
  PhysicalField& field = *AddField(table, u"A");
  PhysicalIndex& index = *AddIndex(table, {&field});
  const auto saved = [](const auto& object) {
    RecordingStream stream;
    EXPECT_TRUE(object.SaveToStream(stream));
    return std::vector<std::uint8_t>(stream.bytes().begin(), stream.bytes().end());
  };
  // Behind the element header and the ids: the field's one flag, the index's five.
  std::vector<std::uint8_t> fieldBytes = saved(field);
  fieldBytes[4 + 12] = 2;
  std::vector<std::uint8_t> indexBytes = saved(index);
  for (std::size_t flag = 0; flag < 5; ++flag) {
    // The flags are two bytes wide, low byte first, and get the values 2 to 6. As they all differ,
    // a flag written back in another's place would show.
    indexBytes[4 + 68 + 2 * flag] = static_cast<std::uint8_t>(2 + flag);
  }

  PhysicalField loadedField(table, kPendingObjectId);
  TLVMemory fieldIn(fieldBytes);
  ASSERT_TRUE(loadedField.LoadFromStream(fieldIn));
  EXPECT_TRUE(loadedField.GetFieldInfo().sortable);
  EXPECT_EQ(saved(loadedField), fieldBytes);

  PhysicalIndex loadedIndex(table, kPendingObjectId);
  TLVMemory indexIn(indexBytes);
  ASSERT_TRUE(loadedIndex.LoadFromStream(indexIn));
  const PhysicalIndexInfo& info = loadedIndex.GetIndexInfo();
  EXPECT_TRUE(info.unique && info.hasDefaultFile && info.hasDefaultTag && info.ascending &&
              info.caseSensitive);
  EXPECT_EQ(saved(loadedIndex), indexBytes);
}

}  // namespace
}  // namespace tsdb
