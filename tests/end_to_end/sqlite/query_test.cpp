/*
 * Checks the rows, values and result codes of queries over SQLite files: joins, selections, old
 * dates, cursor moves, allocations and a query that fails. A test first logs on to a variant of
 * Shop(), since rowsets are built on connection_. It then names fields in a Command, perhaps with
 * a selection, and either calls Read, whose sorted records can be compared with a fixed list, or
 * opens a Rowset where the position or the type of a value matters.
 */
#include "end_to_end/sqlite/sqlite_fixture.h"
#include "support/allocation/allocation_fault.h"
#include "tsdb-host/value_text.h"

namespace tsdb::host {
namespace {

using QueryTest = SqliteTest;

TEST_F(QueryTest, EachJoinTypeGivesItsRows) {
  // Orders carry the customer numbers 1, 2, 1 and 9, customers the numbers 1, 2 and 3. So "1|1"
  // comes twice under kEqual, and kGreater pairs 2 with 1, and 9 with all three. Rows are listed
  // as Read sorts them, by character, which puts "<null>" after the digits. The type 77 is
  // expected to join like kEqual.
  const struct {
    DictJoinType type;
    Lines rows;  // the order's customer number, and the customer's
  } cases[] = {
      {DictJoinType::kEqual, {"1|1", "1|1", "2|2"}},
      {DictJoinType{77}, {"1|1", "1|1", "2|2"}},
      {DictJoinType::kLeftOuter, {"1|1", "1|1", "2|2", "9|<null>"}},
      {DictJoinType::kRightOuter, {"1|1", "1|1", "2|2", "<null>|3"}},
      {DictJoinType::kFullOuter, {"1|1", "1|1", "2|2", "9|<null>", "<null>|3"}},
      {DictJoinType::kGreater, {"2|1", "9|1", "9|2", "9|3"}},
      {DictJoinType::kLess, {"1|2", "1|2", "1|3", "1|3", "2|3"}},
      {DictJoinType::kGreaterOrEqual, {"1|1", "1|1", "2|1", "2|2", "9|1", "9|2", "9|3"}},
      {DictJoinType::kLessOrEqual, {"1|1", "1|1", "1|2", "1|2", "1|3", "1|3", "2|2", "2|3"}},
      {DictJoinType::kNotEqual, {"1|2", "1|2", "1|3", "1|3", "2|1", "2|3", "9|1", "9|2", "9|3"}},
  };
  for (const auto& [type, rows] : cases) {
    ASSERT_EQ(LogonTo(Shop(type)).answer, "0");
    EXPECT_EQ(Read({"Orders.CustomerID", "Customers.ID"}), rows) << static_cast<int>(type);
  }
}

TEST_F(QueryTest, ASelectionGivesExactlyItsRows) {
  ASSERT_EQ(LogonTo(Shop(DictJoinType::kLeftOuter)).answer, "0");
  Command c{"Orders.ID"};
  // Where must replace the earlier selection, not add to it: order 12 of the second query is not
  // among the 11 and 13 of the first.
  const auto selecting = [&](DbNestedList* selection) {
    c.Where(selection);
    return Read(c);
  };

  DbNestedList* cheapOrUnpriced =
      c.Combine(kDbListOr, {c.Test("Orders.Price", kDbOperatorLess, c.Number(10)),
                            c.Test("Orders.Price", kDbOperatorIsNull)});
  DbNestedList* named =
      c.Test("Customers.Name", kDbOperatorIn, c.List({c.String(u"Ann"), c.String(u"Zoë")}));
  // The price test passes 11 (2.5), 13 (null) and 14 (7) but not 12 (40). The name test then drops
  // 14, which the left outer join keeps without a customer.
  EXPECT_EQ(selecting(c.Combine(kDbListAnd, {cheapOrUnpriced, named})), (Lines{"11", "13"}));

  const auto day = [&](std::int32_t number) {
    return c.Scalar(kDbDate, DbDateTime{number, kDbNoTime, 0});
  };
  constexpr std::int32_t kLeapDay2024 = 2460369;
  // The upper end of the range is excluded: order 13 was placed on the following day, 2024-03-01,
  // and must not appear.
  DbPropertyValue* oneDay = c.Range(day(kLeapDay2024), day(kLeapDay2024 + 1));
  EXPECT_EQ(selecting(c.Test("Orders.Placed", kDbOperatorIn, oneDay)), Lines{"12"});
  // The right side is another column, not a constant. Only order 14 has a price below its customer
  // number, 7 against 9; a null price never passes.
  EXPECT_EQ(selecting(c.Test("Orders.Price", kDbOperatorLess, c.Field("Orders.CustomerID"))),
            Lines{"14"});
  EXPECT_EQ(selecting(c.Test("Orders.ID", kDbOperatorEqual, c.Scalar<std::int64_t>(kDbInt64, 13))),
            Lines{"13"});
  // The text has to reach the engine as one value, quote included. No customer has that name, so
  // there are no rows.
  EXPECT_EQ(selecting(c.Test("Customers.Name", kDbOperatorEqual, c.String(u"' OR 1=1 --"))),
            Lines{});
}

TEST_F(QueryTest, ADateBeforeTheReformKeepsItsYearMonthAndDay) {
  // Orders 13 and 14 lie on either side of the reform, when 4 October 1582 was followed by 15
  // October. All four belong to customer 1, who exists, so the link to Customers drops none.
  WriteSqliteFile(root_.Path(u"orders.db"), R"(
      DELETE FROM orders;
      INSERT INTO orders VALUES (11, 1, '0100-01-01', 0), (12, 1, '1000-01-01', 0),
                                (13, 1, '1582-10-04', 0), (14, 1, '1582-10-15', 0);)");
  builder::Description shop = Shop();
  // Copy sends the date through a formula and back, while Written formats it inside one. There
  // yyyy does not pad, so the year 100 keeps three digits.
  shop.formulas = {{u"Orders", u"Copy", u"{Orders.Placed}"},
                   {u"Orders", u"Written", u"ToText({Orders.Placed}, 'yyyy-MM-dd')"}};
  ASSERT_EQ(LogonTo(shop).answer, "0");
  EXPECT_EQ(Read({"Orders.ID", "Orders.Placed", "Orders.Copy", "Orders.Written"}),
            (Lines{"11|0100-01-01|0100-01-01|100-01-01", "12|1000-01-01|1000-01-01|1000-01-01",
                   "13|1582-10-04|1582-10-04|1582-10-04", "14|1582-10-15|1582-10-15|1582-10-15"}));

  Command c{"Orders.ID", "Orders.Placed"};
  constexpr std::int32_t kFirstOf1000 = 2086307;  // a Julian date, as every day before the reform
  c.Where(c.Test("Orders.Placed", kDbOperatorEqual,
                 c.Scalar(kDbDate, DbDateTime{kFirstOf1000, kDbNoTime, 0})));
  const Rowset rowset(connection_, c);
  ASSERT_EQ(rowset.Move(kDbMoveFirst), kDbOk);
  EXPECT_EQ(rowset.Record(), "12|1000-01-01");
  Variant text;
  ASSERT_EQ(rowset.Read(1, text, kDbString), kDbOk);
  EXPECT_EQ(ValueText(text), "1000/01/01 00:00:00.00");
  EXPECT_EQ(rowset.Move(kDbMoveNext), kDbNoMoreRecords);
}

TEST_F(QueryTest, AColumnBoundOnceFollowsEveryMove) {
  builder::Description shop = Shop();
  shop.links.clear();
  ASSERT_EQ(LogonTo(shop).answer, "0");
  const Rowset rowset(connection_, {"Customers.ID", "Customers.Name"});
  const auto after = [&](DbMoveMode mode) {
    const DbResultCode moved = rowset.Move(mode);
    return moved == kDbOk ? rowset.Record() : std::to_string(moved);
  };

  EXPECT_EQ(after(kDbMoveFirst), "1|Ann");
  EXPECT_EQ(after(kDbMoveNext), "2|Zoë");
  EXPECT_EQ(after(kDbMovePrevious), "1|Ann");
  EXPECT_EQ(after(kDbMovePrevious), "500");
  EXPECT_EQ(after(kDbMoveLast), "3|Cy");
  // Moving past the end leaves the cursor behind the last record, so the next step back gives Cy
  // again and not Zoë.
  EXPECT_EQ(after(kDbMoveNext), "500");
  EXPECT_EQ(after(kDbMovePrevious), "3|Cy");
  EXPECT_EQ(after(DbMoveMode{0}), "11");
  EXPECT_EQ(after(DbMoveMode{5}), "11");

  std::int32_t count = 0;
  EXPECT_EQ(host_.Call(host_.DbGetNRecords, rowset.get(), _, &count), "0");
  EXPECT_EQ(count, 3);
}

TEST_F(QueryTest, ReadingNumbersAllocatesNothingAndLooksNothingUp) {
  ASSERT_EQ(LogonTo(Shop()).answer, "0");
  const Rowset rowset(connection_, {"Orders.Price"});
  Variant value;
  const auto readAll = [&] {
    for (auto mode = kDbMoveFirst; rowset.Move(mode) == kDbOk; mode = kDbMoveNext) {
      EXPECT_EQ(rowset.Read(0, value), kDbOk);
    }
  };
  // The first pass may allocate and look up columns. The second one, which starts again at the
  // first record, must do neither.
  readAll();

  const int lookUps = faults_->Count("Collection::Item");
  const AllocationCounter allocations;
  readAll();
  EXPECT_EQ(allocations.count(), 0U);
  EXPECT_EQ(faults_->Count("Collection::Item"), lookUps);
}

TEST_F(QueryTest, AFailedQueryCarriesTheEnginesCode) {
  ASSERT_EQ(LogonTo(Shop()).answer, "0");
  // The table is dropped after the logon has succeeded, so the failure belongs to the query and
  // not to the logon.
  WriteSqliteFile(root_.Path(u"orders.db"), "DROP TABLE orders; CREATE TABLE other (ID);");

  Command command{"Orders.ID"};
  DbRowset* rowset = nullptr;
  EXPECT_EQ(connection_.Execute(command, rowset),
            "303 [303 Failed to fetch rowset, check query engine registration]");
  EXPECT_EQ(rowset, nullptr);
}

}  // namespace
}  // namespace tsdb::host
