/*
 * Adds formula fields to the shop dictionary and reads them back through SQLite, next to stored
 * columns. LogonWith puts the formulas into the description and logs on; Read then answers one
 * text line a record. The link of the shop joins the tables even when a query names only one of
 * them, so order 14, which matches no customer, and Cy, who has no order, show up only where the
 * link is dropped.
 */
#include <algorithm>

#include "end_to_end/sqlite/sqlite_fixture.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb::host {
namespace {

class ShopFormulaTest : public SqliteTest {
 protected:
  LogonReply LogonWith(std::vector<builder::Formula> formulas) {
    builder::Description shop = Shop();
    shop.formulas = std::move(formulas);
    return LogonTo(shop);
  }

  const builder::Formula kTotal = {u"Orders", u"Total", u"{Orders.Price} * {Orders.CustomerID}"};
  // Order 12 has the price 40 and customer 2, which makes 80. Order 13 has no price, so its total
  // is empty.
  const Lines kTotals = {"11|2.5", "12|80", "13|<empty>"};
};

TEST_F(ShopFormulaTest, IsListedAndComputedFromFieldsThatWereNotRequested) {
  ASSERT_EQ(LogonWith({kTotal}).answer, "0");
  const FieldDescription total = connection_.Fields("Orders").back();
  EXPECT_EQ(total.name, "Total");
  EXPECT_EQ(total.kind, 2);
  EXPECT_EQ(total.type, 6);
  EXPECT_EQ(total.length, 8U);
  EXPECT_EQ(total.formula, "{Orders.Price} * {Orders.CustomerID}");
  EXPECT_EQ(Read({"Orders.ID", "Orders.Total"}), kTotals);
}

TEST_F(ShopFormulaTest, AGroupedPictureReachesTheHostWhole) {
  ASSERT_EQ(
      LogonWith({{u"Orders", u"Grouped", u"ToText({Orders.ID} ^ 15, '0,0.00') & '|'"}}).answer,
      "0");
  // 15 significant digits survive: 11 ^ 15 is 4177248169415651 and arrives as 4177248169415650.
  // The picture puts a comma between all digits of the whole part, and the final bar proves that
  // the long text was not cut.
  EXPECT_EQ(
      Read({"Orders.ID", "Orders.Grouped"}),
      (Lines{"11|4,1,7,7,2,4,8,1,6,9,4,1,5,6,5,0.00|", "12|1,5,4,0,7,0,2,1,5,7,4,5,8,6,4,0,0.00|",
             "13|5,1,1,8,5,8,9,3,0,1,4,0,9,0,8,0,0.00|"}));
}

TEST_F(ShopFormulaTest, TellsApartColumnsOfTheSameName) {
  builder::Description shop = Shop();
  shop.formulas = {{u"Orders", u"Key", u"{Customers.ID} * 100 + {Orders.ID}"}};
  ASSERT_EQ(LogonTo(shop).answer, "0");
  // Order 11 of customer 1 gives 1 * 100 + 11 = 111; if both names led to the ID of the order, it
  // would be 1111.
  EXPECT_EQ(Read({"Orders.Key"}), (Lines{"111", "113", "212"}));
}

TEST_F(ShopFormulaTest, OneThatDoesNotCompileSpoilsOnlyItsTable) {
  // Text times a number does not compile. Customers then lists no fields at all, while Orders
  // keeps its total.
  ASSERT_EQ(LogonWith({kTotal, {u"Customers", u"Broken", u"{Customers.Name} * 2"}}).answer, "0");
  std::vector<FieldDescription> fields;
  EXPECT_EQ(connection_.FetchFields("Customers", fields),
            "11 [11 Current table does not contain any fields]");
  EXPECT_EQ(Read({"Orders.ID", "Orders.Total"}), kTotals);
  EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(ShopFormulaTest, ALinkFromAFormulaIsDroppedAndLeavesTheTablesReadable) {
  builder::Description shop = Shop();
  shop.formulas = {kTotal};
  shop.links = {{u"Orders", {u"Total"}, u"Customers", {u"ByID"}}};
  ASSERT_EQ(LogonTo(shop).answer, "0");
  EXPECT_EQ(Read({"Orders.ID"}), (Lines{"11", "12", "13", "14"}));
  EXPECT_EQ(Read({"Customers.Name"}), (Lines{"Ann", "Cy", "Zoë"}));
  // Without a link every order meets every customer.
  const Lines pairs = Read({"Customers.Name", "Orders.ID"});
  EXPECT_EQ(pairs.size(), 12U);
  EXPECT_EQ(pairs.front(), "Ann|11");
}

TEST_F(ShopFormulaTest, NamesNoFormulaFieldOfTheDefaultView) {
  builder::Description shop = Shop();
  shop.formulas = {kTotal, {u"Orders", u"Copy", u"{Orders.Total}"}};
  builder::Rows rows = builder::MakeRows(shop);
  // The default view's Orders gets the formula field Total as well.
  TableRow& orders = *std::find_if(rows.tbl.begin(), rows.tbl.end(), [&](const TableRow& table) {
    // The name alone is not enough, as Orders occurs in more than one view; the row whose parent
    // is 1 is the one in the default view.
    const auto member = std::find_if(rows.vtb.begin(), rows.vtb.end(),
                                     [&](const MemberRow& m) { return m.memberId == table.id; });
    return table.name.view() == u"Orders" && member->parentId == 1;
  });
  rows.fld.push_back({.id = 9999, .name = KStringW(u"Total"), .formulaName = KStringW(u"Total")});
  // The old count becomes the place of the new field and is raised in the same step, so that the
  // table row and its field rows agree.
  rows.tfd.push_back({orders.id, 9999, orders.fieldCount++});
  const std::u16string path = root_.Write(u"shop.dc5", "");
  builder::WriteContainer(path, builder::MakeMembers(rows));

  ASSERT_EQ(connection_.Logon(LogonInput::At(path)).answer, "0");
  std::vector<FieldDescription> fields;
  // Copy refers to the formula field Total, and having that field in the default view does not
  // help: the whole table loses its fields.
  EXPECT_EQ(connection_.FetchFields("Orders", fields),
            "11 [11 Current table does not contain any fields]");
  EXPECT_EQ(Read({"Customers.Name"}), (Lines{"Ann", "Ann", "Zoë"}));  // joined to the orders
}

TEST_F(ShopFormulaTest, SurvivesTheCachedDictionary) {
  const Bytes logonData = LogonWith({kTotal}).logonData;
  connection_.Logoff();
  // The file is overwritten, so tables and formulas alike must come from the logon data.
  root_.Write(u"shop.dc5", "no longer a dictionary");

  ASSERT_EQ(connection_.Logon(LogonInput::Cached(logonData)).answer, "0");
  EXPECT_EQ(Read({"Orders.ID", "Orders.Total"}), kTotals);
}

TEST_F(ShopFormulaTest, OnceWarmReadingNumbersAllocatesNothing) {
  // The bare engine: the one that can fail wraps its columns anew for each record.
  registration_.emplace(qe::kEngineClass, QueryAs<IClassFactory>(setup_.get()));
  const builder::Formula running = {u"Orders", u"Running",
                                    u"local numberVar id := {Orders.ID}; numberVar n := n + id"};
  ASSERT_EQ(LogonWith({kTotal, running}).answer, "0");
  const Rowset rowset(connection_, {"Orders.Total", "Orders.Running"});
  const auto allocationsOfReading = [&] {
    const AllocationCounter allocations;
    Variant value;
    for (auto mode = kDbMoveFirst; rowset.Move(mode) == kDbOk; mode = kDbMoveNext) {
      for (const std::size_t field : {0, 1}) EXPECT_EQ(rowset.Read(field, value), kDbOk);
    }
    return allocations.count();
  };
  // The first pass may allocate, and that it does proves that the counter works. The second starts
  // again at the first record of the same rowset and has to manage with what is there.
  EXPECT_GT(allocationsOfReading(), 0U);
  EXPECT_EQ(allocationsOfReading(), 0U);
}

TEST_F(ShopFormulaTest, ColumnsAreSearchedForOnceARowset) {
  ASSERT_EQ(LogonWith({kTotal}).answer, "0");
  const Rowset rowset(connection_, {"Orders.Total"});
  const Lines records = rowset.ReadAll();
  // Looking up a column needs its description, which fails from here on. The second ReadAll can
  // succeed only with the columns found during the first.
  faults_->Fail("Field::GetDescription", E_FAIL);
  EXPECT_EQ(rowset.ReadAll(), records);
}

}  // namespace
}  // namespace tsdb::host
