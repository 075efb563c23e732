/*
 * Exercises the helpers that read join data through the query engine's COM interfaces, using
 * objects made by TestEngine. The tests go from the properties of a logon, through the columns of
 * a table, to a link between two columns. Each builds its own engine and objects, so no state
 * passes between them. Much of what they pin down is the difference between S_OK, S_FALSE where
 * there is nothing to read, and a real failure.
 */
#include <gtest/gtest.h>

#include "query/joins/capabilities.h"
#include "query/joins/engine_access.h"
#include "query/joins/engine_links.h"
#include "query/joins/engine_tables.h"
#include "query_engine/objects/collection.h"
#include "support/engine/test_engine.h"

namespace tsdb {
namespace {

using qe::JoinKind;

TEST(Capabilities, OnlyMinusOneIsTrueAndAnUnknownNameFails) {
  const TestEngine engine;
  const auto logon = engine.MakeLogon();
  Variant one = Variant::Bool(true);
  // A COM boolean is true as -1, so this raw 1 must read as false.
  one.boolVal = 1;
  engine.AddProperty(*logon, qe::kApplyInnerJoinsFirst, one);
  engine.AddProperty(*logon, qe::kSortLinksByJoinType, Variant::Bool(true));
  engine.AddProperty(*logon, qe::kSortLinksByLevel, Variant::Int32(0));

  // Starts as true, so that the false below is known to have been written. The last three calls
  // meet a wrong type, no logon and an unknown name, and must leave the flag true.
  bool flag = true;
  EXPECT_EQ(GetApplyInnerJoinsFirst(logon.get(), flag), S_OK);
  EXPECT_FALSE(flag);
  EXPECT_EQ(GetSortLinksByJoinType(logon.get(), flag), S_OK);
  EXPECT_TRUE(flag);
  EXPECT_EQ(GetSortLinksByLevel(logon.get(), flag), S_FALSE);
  EXPECT_EQ(GetSortLinksByLevel(nullptr, flag), S_FALSE);
  EXPECT_TRUE(FAILED(GetBooleanCapability(u"Unheard Of", logon.get(), flag)));
  EXPECT_TRUE(flag);
}

TEST(Capabilities, JoinTypesFallBackToLeftAndRight) {
  const TestEngine engine;
  const auto stated = engine.MakeLogon();
  engine.AddProperty(*stated, qe::kSupportedJoinTypes, Variant::Int32(0x22));
  EXPECT_TRUE(SupportsJoinTypeBit(stated.get(), JoinKind::kRightException));
  EXPECT_FALSE(SupportsJoinTypeBit(stated.get(), JoinKind::kRightOuter));

  const auto negative = engine.MakeLogon();
  // All bits are set in -1, yet a full outer join is refused: a negative mask counts as none
  // stated.
  engine.AddProperty(*negative, qe::kSupportedJoinTypes, Variant::Int32(-1));
  EXPECT_TRUE(SupportsJoinTypeBit(negative.get(), JoinKind::kRightOuter));
  EXPECT_FALSE(SupportsJoinTypeBit(negative.get(), JoinKind::kFullOuter));
}

TEST(EngineTables, MemosAndBlobsAreNotLinkable) {
  const TestEngine engine;
  const auto table =
      engine.MakeTable(u"T", {{u"Notes", kDbMemo}, {u"ID"}, {u"Photo", kDbBlob}, {u"Zip"}});
  // The entry already in the vector must be replaced: two fields are expected afterwards, not
  // three.
  std::vector<ComPtr<qe::IColumn>> fields(1);
  ASSERT_EQ(CollectLinkableFields(table.get(), fields), S_OK);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(FindObjectByName(fields, u"T.Zip"), fields[1]);

  ComPtr<qe::IColumn> field;
  ASSERT_EQ(FindFirstLinkableField(table.get(), field), S_OK);
  EXPECT_TRUE(GetFieldName(field.get()) == u"ID");
  ASSERT_EQ(FindFieldByName(table.get(), u"Zip", field), S_OK);
  EXPECT_TRUE(SameComObject(field.get(), fields[1].get()));
  EXPECT_EQ(FindFirstLinkableField(engine.MakeTable(u"M", {{u"M", kDbMemo}}).get(), field), 1);
}

// Answers only for its tables, so a lookup that relied on the column's name or type would fail.
struct ComputedColumn final : DispatchObject<qe::IColumn, qe::IComputedColumn> {
  HRESULT WINAPI GetName(BSTR*) override { return E_NOTIMPL; }
  HRESULT WINAPI GetQualifiedName(BSTR*) override { return E_NOTIMPL; }
  HRESULT WINAPI GetType(DbValueType*) override { return E_NOTIMPL; }
  HRESULT WINAPI GetLength(ULONG*) override { return E_NOTIMPL; }
  HRESULT WINAPI GetTables(qe::ICollection** out) override { return tables.CopyTo(out); }

  ComPtr<qe::Collection> tables = MakeComObject<qe::Collection>();
};

TEST(EngineLinks, AComputedColumnBelongsToItsFirstTable) {
  const TestEngine engine;
  const auto computed = MakeComObject<ComputedColumn>();
  const auto stored = ColumnOf(engine.MakeTable(u"B", {{u"ID"}}), u"ID");
  ComPtr<qe::ILink> link;
  ASSERT_EQ(CreateHostLink(computed.get(), stored.get(), JoinKind::kUnspecified,
                           qe::Comparison::kUnspecified, *engine, link),
            S_OK);
  EXPECT_EQ(qe::Read(*link, &qe::ILink::GetJoinKind), JoinKind::kInner);
  EXPECT_EQ(qe::Read(*link, &qe::ILink::GetComparison), qe::Comparison::kEqual);

  KStringW from, to;
  EXPECT_EQ(GetLinkTableNames(nullptr, from, to), S_FALSE);
  EXPECT_EQ(GetLinkTableNames(link.get(), from, to), E_UNEXPECTED);
  // The link was made before this, so its tables are looked up at each call: the empty list gave
  // E_UNEXPECTED, and now A is the from side.
  computed->tables->Append(engine.MakeTable(u"A", {}));
  EXPECT_EQ(GetLinkTableNames(link.get(), from, to), S_OK);
  EXPECT_TRUE(from == u"A" && to == u"B");
}

}  // namespace
}  // namespace tsdb
