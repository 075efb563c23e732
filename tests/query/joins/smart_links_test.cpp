#include "query/joins/smart_links.h"

#include <gtest/gtest.h>

#include "query/joins/engine_tables.h"
#include "query/joins/table_groups.h"
#include "query_engine/objects/collection.h"
#include "support/engine/test_engine.h"

namespace tsdb {
namespace {

using Table = ComPtr<qe::IEngineTable>;

struct Index final : DispatchObject<qe::IIndex> {
  HRESULT WINAPI GetColumns(qe::ICollection** out) override { return key.CopyTo(out); }
  ComPtr<qe::Collection> key = MakeComObject<qe::Collection>();
};

// The test engine's tables have no indexes.
struct IndexedTable final : DispatchObject<qe::IEngineTable> {
  IndexedTable(Table plain, std::vector<const char16_t*> key) : table(std::move(plain)) {
    const auto index = MakeComObject<Index>();
    for (const char16_t* name : key) index->key->Append(ColumnOf(table, name));
    indexes->Append(index);
  }

  HRESULT WINAPI GetIndexes(qe::ICollection** out) override { return indexes.CopyTo(out); }
  HRESULT WINAPI GetName(BSTR* name) override { return table->GetName(name); }
  HRESULT WINAPI GetColumns(qe::ICollection** out) override { return table->GetColumns(out); }
  HRESULT WINAPI GetLogon(qe::ILogon** logon) override { return table->GetLogon(logon); }
  HRESULT WINAPI GetAlias(BSTR*) override { return E_NOTIMPL; }
  HRESULT WINAPI GetShortName(BSTR*) override { return E_NOTIMPL; }
  HRESULT WINAPI GetPath(BSTR*) override { return E_NOTIMPL; }
  HRESULT WINAPI AddColumn(const char16_t*, const char16_t*, DbValueType, LONG, ULONG, LONG,
                           qe::IColumn**) override {
    return E_NOTIMPL;
  }

  Table table;
  ComPtr<qe::Collection> indexes = MakeComObject<qe::Collection>();
};

class SmartLinks : public testing::Test {
 protected:
  // The links made so far, as "From.Field>To.Field ".
  KStringW Link(const Table& a, const Table& b, SmartLinking method) {
    bool linked = false;
    EXPECT_EQ(LinkTables(a.get(), b.get(), existing_, method, *engine_, made_, linked), S_OK);
    KStringW text;
    for (const auto& link : made_) {
      text += GetFieldAltName(qe::Read(*link, &qe::ILink::GetFromColumn).get()) + u'>' +
              GetFieldAltName(qe::Read(*link, &qe::ILink::GetToColumn).get()) + u' ';
    }
    return text;
  }

  std::size_t CountGroups(const std::vector<Table>& tables, SmartLinking method) {
    std::size_t count = 9;
    EXPECT_EQ(CountTableGroups(tables, existing_, method, *engine_, made_, count), S_OK);
    return count;
  }

  TestEngine engine_;
  EngineLinks existing_;
  EngineLinks made_;
  Table a_ = engine_.MakeTable(u"A", {{u"ID"}, {u"No"}, {u"Zip"}, {u"Text", kDbMemo}, {u"Own"}});
  Table b_ = engine_.MakeTable(
      u"B", {{u"ID"}, {u"No"}, {u"Zip", kDbString}, {u"Text", kDbMemo}, {u"own"}});
};

TEST_F(SmartLinks, EqualNamesOfEqualTypeAreLinkedOnce) {
  EXPECT_EQ(Link(a_, b_, SmartLinking::kOff), u"");
  EXPECT_EQ(Link(a_, b_, SmartLinking::kByName), u"A.ID>B.ID A.No>B.No ");
  EXPECT_EQ(Link(b_, a_, SmartLinking::kByName), u"A.ID>B.ID A.No>B.No ");
}

TEST_F(SmartLinks, AKeyIsLinkedUpToItsFirstMisfitAndLeadsToItsTable) {
  const Table indexed = MakeComObject<IndexedTable>(a_, std::vector{u"No", u"Own", u"ID"});
  EXPECT_EQ(Link(indexed, b_, SmartLinking::kByIndexThenName), u"B.No>A.No ");

  made_.clear();
  const Table useless = MakeComObject<IndexedTable>(a_, std::vector{u"Zip", u"ID"});
  EXPECT_EQ(Link(useless, b_, SmartLinking::kByIndexThenName), u"A.ID>B.ID A.No>B.No ");
}

TEST_F(SmartLinks, ReadOnlyLinksBindOnlyTheTablesOfOneLogon) {
  ASSERT_EQ(engine_.setup().SetCapability(qe::kLinksAreReadOnly, VARIANT_TRUE), S_OK);
  const auto logon = engine_.MakeLogon();
  const auto addTable = [&](const char16_t* name) {
    Table table;
    ComPtr<qe::IColumn> column;
    ThrowIfFailed(logon->AddTable(name, u"", name, name, 1, 1, table.Receive()));
    ThrowIfFailed(table->AddColumn(u"ID", name, kDbInt32, 1, 4, 0, column.Receive()));
    return table;
  };
  const Table c = addTable(u"C");
  EXPECT_EQ(Link(c, addTable(u"D"), SmartLinking::kByName), u"");
  EXPECT_EQ(Link(c, a_, SmartLinking::kByName), u"C>A.ID ");
}

TEST_F(SmartLinks, AnEnginesFailureEndsTheWorkAndEarlierLinksStay) {
  engine_.faults().Fail("Engine::CreateLink", E_ACCESSDENIED, nullptr, 1);
  std::size_t count = 0;
  EXPECT_EQ(
      CountTableGroups(std::vector{a_, b_}, {}, SmartLinking::kByName, *engine_, made_, count),
      E_ACCESSDENIED);
  EXPECT_EQ(made_.size(), 1u);
}

TEST_F(SmartLinks, GroupsAreWhatLinksHoldTogether) {
  const Table c = engine_.MakeTable(u"C", {{u"own"}});
  const Table apart = engine_.MakeTable(u"Apart", {{u"Other"}});
  existing_ = {engine_.MakeLink(ColumnOf(b_, u"ID"), ColumnOf(a_, u"ID"))};
  EXPECT_EQ(CountGroups({a_, b_, c}, SmartLinking::kOff), 2u);
  EXPECT_EQ(CountGroups({a_, b_}, SmartLinking::kByName), 0u);
  EXPECT_TRUE(made_.empty());
  EXPECT_EQ(CountGroups({apart, a_, b_, c}, SmartLinking::kByName), 2u);
  EXPECT_EQ(made_.size(), 1u);
}

}  // namespace
}  // namespace tsdb
