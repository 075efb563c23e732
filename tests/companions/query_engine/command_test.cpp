/*
 * Runs commands against small SQLite files under a scoped root and checks the rows, values and
 * failures that come back. Execute builds a command from columns, links and a filter and leaves
 * the record set in records_, which Fields, Select and FirstValue read. Select boils a result down
 * to one sorted line, so expectations do not depend on the order of rows. Customers and orders lie
 * in separate files, so joining them crosses databases.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/automation/safe_array.h"
#include "platform/com/error_info.h"
#include "platform/text/utf8.h"
#include "query_engine/objects/collection.h"
#include "query_engine/sqlite/sqlite_backend.h"
#include "support/engine/sqlite_file.h"
#include "support/engine/test_engine.h"
#include "support/platform/scoped_system_root.h"

namespace tsdb::qe {
namespace {

using Column = ComPtr<IColumn>;
using Condition = ComPtr<ICondition>;

// The quotes in the column's name and in the texts, and the comment sign, would break a statement
// that pasted them in unescaped. Customer 3 has no order, and its percent sign is a wildcard to
// LIKE.
constexpr char kCustomers[] = R"(
  CREATE TABLE customers(ID INTEGER, "Na""me" TEXT);
  INSERT INTO customers VALUES (1, 'Zoë'), (2, 'O''Brien"; --'), (3, '50% off');)";
// Customer 1 has two orders, and order 13 names a customer who does not exist, so the kinds of
// join differ in their rows. Order 12 lies before the OLE epoch, 1899-12-30, where date numbers
// are negative. Paid holds a 5 to show that true need not be stored as 1.
constexpr char kOrders[] = R"(
  CREATE TABLE orders(ID INTEGER, Customer INTEGER, Placed TEXT, Price REAL, Paid, Scan BLOB);
  INSERT INTO orders VALUES (10, 1, '2000-01-01 06:00:00', 12.34, 5, x'00ff'),
    (11, 1, '2000-01-02', 11, 0, NULL), (12, 2, '1899-12-29 06:00', 20, 1, NULL),
    (13, 9, NULL, NULL, 1, NULL);)";

class CommandTest : public testing::Test {
 protected:
  CommandTest() {
    WriteSqliteFile(root_.Path(u"customers.sqlite"), kCustomers);
    WriteSqliteFile(root_.Path(u"orders.sqlite"), kOrders);
  }

  // A table's name is also its file's name. Each call makes a table of its own, yet the tests
  // count on equal names and paths being one table in a query, as when order_ is filtered by
  // price_.
  Column Declare(const std::u16string& table, const char16_t* name, DbValueType type = kDbInt32) {
    return ColumnOf(engine_.MakeTable(table, {{name, type}}, root_.Path(table + u".sqlite")), name);
  }

  HRESULT Execute(std::vector<Column> columns, std::vector<ComPtr<ILink>> links = {},
                  Condition filter = nullptr) {
    const auto command = Read(*engine_, &IEngine::CreateCommand);
    for (const auto& column : columns) Read(*command, &ICommand::GetColumns)->Add(column.get());
    for (const auto& link : links) Read(*command, &ICommand::GetLinks)->Add(link.get());
    command->SetFilter(filter.get());
    return command->Execute(kExecuteScrollable, records_.Receive());
  }

  std::vector<ComPtr<IField>> Fields() {
    return ItemsOf<IField>(*Read(*records_, &IRecordSet::GetFields));
  }

  // The rows, sorted, as "1:10 3:-"; or the failure's text.
  std::string Select(std::vector<Column> columns, std::vector<ComPtr<ILink>> links = {},
                     Condition filter = nullptr) {
    if (FAILED(Execute(columns, links, filter))) {
      // The failed call left its error info with the thread, so it is fetched before any other
      // call can replace it.
      ComPtr<IErrorInfo> error;
      GetErrorInfo(0, error.Receive());
      return ToUtf8(Read(*error, &IErrorInfo::GetDescription));
    }
    std::vector<std::string> rows;
    for (records_->MoveFirst(); !Read(*records_, &IRecordSet::IsEOF); records_->MoveNext()) {
      std::string row;
      for (const auto& field : Fields()) {
        Variant value = Read(*field, &IField::GetValue);
        // A null does not convert to text and is shown as a dash.
        const bool isText = SUCCEEDED(VariantChangeType(&value, &value, 0, VT_BSTR));
        row += ':' + (isText ? ToUtf8(BstrView(value.bstrVal)) : "-");
      }
      // Each value brings a colon before it, so ":1:10" becomes "1:10".
      rows.push_back(row.substr(1));
    }
    std::sort(rows.begin(), rows.end());
    std::string text;
    for (const std::string& row : rows) text += ' ' + row;
    // Drops the leading blank; without rows the text is empty and stays so.
    return text.erase(0, 1);
  }

  // Leaves records_ on the first row, so a test can move on from there.
  Variant FirstValue(const char16_t* name, DbValueType type) {
    ThrowIfFailed(Execute({Declare(u"orders", name, type)}));
    records_->MoveFirst();
    return Read(*Fields()[0], &IField::GetValue);
  }

  Condition Test(const Column& column, DbConditionOperator op, const Variant& value = {}) {
    Condition test = Read(*engine_, &IEngine::CreateCondition);
    test->SetKind(ConditionKind::kComparison);
    test->SetColumn(column.get());
    test->SetOperator(op);
    test->SetValue(value);
    return test;
  }

  Condition Combine(ConditionKind kind, std::vector<Condition> children) {
    Condition all = Read(*engine_, &IEngine::CreateCondition);
    all->SetKind(kind);
    for (const auto& child : children) Read(*all, &ICondition::GetChildren)->Add(child.get());
    return all;
  }

  // The lower bound is included and the upper is not.
  Variant Range(const Variant& lower, const Variant& upper) {
    // An empty bound leaves its side open, as in the range up to 12 below.
    const auto range = Read(*engine_, &IEngine::CreateRange);
    range->SetLower(lower);
    range->SetUpper(upper);
    range->SetUpperIncluded(VARIANT_FALSE);
    return Variant::Dispatch(range.get());
  }

  static Variant List(std::vector<Variant> values) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(values.size()));
    // The array receives copies, so the values may go when the call ends.
    for (LONG i = 0; i < std::ssize(values); ++i) SafeArrayPutElement(array, &i, &values[i]);
    return Variant::AdoptArray(VT_VARIANT, array);
  }

  // Members are initialised in this order, before the constructor's body: the root and the engine
  // must precede the columns that Declare makes from them, and the columns are declared before
  // their files are written.
  ScopedSystemRoot root_;
  TestEngine engine_{MakeSqliteBackend()};
  ComPtr<IRecordSet> records_;
  const Column id_ = Declare(u"customers", u"ID");
  const Column name_ = Declare(u"customers", u"Na\"me", kDbString);
  const Column order_ = Declare(u"orders", u"ID");
  const Column buyer_ = Declare(u"orders", u"Customer");
  const Column price_ = Declare(u"orders", u"Price", kDbCurrency);
};

TEST_F(CommandTest, JoinsAcrossFilesByKindAndComparison) {
  const auto join = [&](JoinKind kind, Comparison comparison = Comparison::kEqual) {
    return Select({id_, order_}, {engine_.MakeLink(id_, buyer_, kind, comparison)});
  };
  EXPECT_EQ(join(JoinKind::kInner), "1:10 1:11 2:12");
  EXPECT_EQ(join(JoinKind::kLeftOuter), "1:10 1:11 2:12 3:-");
  EXPECT_EQ(join(JoinKind::kRightOuter), "-:13 1:10 1:11 2:12");
  EXPECT_EQ(join(JoinKind::kFullOuter), "-:13 1:10 1:11 2:12 3:-");
  // The left side must be the greater: 2 exceeds customer 1 of orders 10 and 11, and 3 also
  // exceeds customer 2 of order 12.
  EXPECT_EQ(join(JoinKind::kInner, Comparison::kGreater), "2:10 2:11 3:10 3:11 3:12");

  const auto left = engine_.MakeLink(id_, buyer_, JoinKind::kLeftOuter);
  // Both links join the same two tables, so an order has to satisfy both. No ID exceeds a price,
  // so each customer remains once with a null instead of vanishing.
  EXPECT_EQ(Select({id_, order_}, {left, engine_.MakeLink(id_, price_, JoinKind::kLeftOuter,
                                                          Comparison::kGreater)}),
            "1:- 2:- 3:-");
}

TEST_F(CommandTest, AnOuterLinkMayArriveFromANewTableOrStandApart) {
  WriteSqliteFile(root_.Path(u"a.sqlite"), "CREATE TABLE a(n); INSERT INTO a VALUES (2), (7)");
  WriteSqliteFile(root_.Path(u"b.sqlite"), "CREATE TABLE b(n); INSERT INTO b VALUES (7)");
  const Column a = Declare(u"a", u"n"), b = Declare(u"b", u"n");
  const auto orders = engine_.MakeLink(id_, buyer_);
  // The 7 has no customer but must stay, so the inner link may not be applied to the result of the
  // outer one, where it would drop that row.
  EXPECT_EQ(Select({a, order_}, {orders, engine_.MakeLink(a, id_, JoinKind::kLeftOuter)}),
            "2:12 7:-");
  // The right outer link keeps both rows of a, and nothing ties them to the orders. The three
  // joined orders therefore combine with each of the two, giving six rows.
  EXPECT_EQ(Select({order_, a, b}, {orders, engine_.MakeLink(b, a, JoinKind::kRightOuter)}),
            "10:2:- 10:7:7 11:2:- 11:7:7 12:2:- 12:7:7");
}

TEST_F(CommandTest, ANestedFilterReturnsExactlyItsRows) {
  // Order 12 gets in by its customer's name alone. Orders 10 and 11 pass the range and the list,
  // but the last test compares the price with the order's ID: 12.34 is above 10, while 11 is not
  // above 11.
  const Condition filter =
      Combine(ConditionKind::kOr,
              {Test(name_, kDbOperatorEqual, Variant::Text(u"O'Brien\"; --")),
               Combine(ConditionKind::kAnd,
                       {Test(price_, kDbOperatorIn, Range(Variant::Int32(11), Variant::Double(20))),
                        Test(id_, kDbOperatorIn, List({Variant::Int16(1), Variant::Int16(3)})),
                        Test(price_, kDbOperatorGreater, Variant::Dispatch(order_.get()))})});
  EXPECT_EQ(Select({order_, name_}, {engine_.MakeLink(id_, buyer_)}, filter),
            "10:Zoë 12:O'Brien\"; --");
}

TEST_F(CommandTest, EachOperatorHasItsMeaning) {
  const Column day = Declare(u"orders", u"Placed", kDbDate);
  // The bound of -1.5 below is noon on 1899-12-29. Order 12, at six that morning, is -1.25: the
  // larger number but the earlier moment, so comparing the bare numbers would miss it.
  const Column moment = Declare(u"orders", u"Placed", kDbDateTime);
  const Column time = Declare(u"orders", u"Placed", kDbTime);
  // Order 13 has no price, so it passes only the tests for anything and for null; even an empty
  // exclusion list leaves it out. Excluding 20 and all below 12 leaves just 12.34. Day 36526 is
  // 2000-01-01 and matches despite the time stored with it, and 0.25 is six o'clock on whatever
  // day.
  const std::pair<Condition, const char*> orderCases[] = {
      {Test(price_, kDbOperatorAny), "10 11 12 13"},
      {Test(price_, kDbOperatorIsNull), "13"},
      {Test(price_, kDbOperatorEqual, Variant::Currency({123400})), "10"},
      {Test(price_, kDbOperatorNotEqual, Variant::Int32(11)), "10 12"},
      {Test(price_, kDbOperatorLessOrEqual, Variant::Int32(11)), "11"},
      {Test(price_, kDbOperatorNotIn, List({Variant::Int32(20), Range({}, Variant::Int32(12))})),
       "10"},
      {Test(price_, kDbOperatorIn, List({})), ""},
      {Test(price_, kDbOperatorNotIn, List({})), "10 11 12"},
      {Test(price_, kDbOperatorNotEqual, List({})), "10 11 12"},
      {Test(Declare(u"orders", u"Paid", kDbBoolean), kDbOperatorEqual, Variant::Bool(true)),
       "10 12 13"},
      {Test(day, kDbOperatorEqual, Variant::Date(36526)), "10"},
      {Test(moment, kDbOperatorLess, Variant::Date(-1.5)), "12"},
      {Test(time, kDbOperatorEqual, Variant::Date(0.25)), "10 12"},
  };
  for (const auto& [filter, rows] : orderCases) EXPECT_EQ(Select({order_}, {}, filter), rows);

  EXPECT_EQ(Select({id_}, {}, Test(name_, kDbOperatorStartsWith, Variant::Text(u"O"))), "2");
  // The backslash makes the first percent sign literal, the underscore takes the 5, and the
  // capital O matches "off" because case is ignored.
  EXPECT_EQ(Select({id_}, {}, Test(name_, kDbOperatorLike, Variant::Text(u"_0\\% O%"))), "3");
}

TEST_F(CommandTest, ValuesFollowTheDeclaredType) {
  EXPECT_EQ(FirstValue(u"ID", kDbUInt8).vt, VT_UI1);
  EXPECT_EQ(FirstValue(u"ID", kDbNumber).dblVal, 10.0);
  EXPECT_EQ(FirstValue(u"ID", kDbString).vt, VT_BSTR);
  // Currency counts ten-thousandths, so 12.34 is 123400.
  EXPECT_EQ(FirstValue(u"Price", kDbCurrency).cyVal.int64, 123400);
  EXPECT_EQ(FirstValue(u"Paid", kDbBoolean).boolVal, -1);
  EXPECT_EQ(FirstValue(u"Placed", kDbDate).date, 36526.0);
  EXPECT_EQ(FirstValue(u"Placed", kDbTime).date, 0.25);
  EXPECT_EQ(FirstValue(u"Placed", kDbDateTime).date, 36526.25);
  // Goes on in the record set of the preceding call: the last order has no date, and the one
  // before it lies at six o'clock on day -1.
  records_->MoveLast();
  EXPECT_EQ(Read(*Fields()[0], &IField::GetValue).vt, VT_NULL);
  records_->MovePrevious();
  EXPECT_EQ(Read(*Fields()[0], &IField::GetValue).date, -1.25);
  const Variant scan = FirstValue(u"Scan", kDbBlob);
  EXPECT_EQ(SafeArrayElements<BYTE>(scan.parray).back(), 0xFF);

  // The names are neither numbers nor dates, and Execute itself reports that, before a value is
  // asked for.
  EXPECT_EQ(Execute({Declare(u"customers", u"Na\"me", kDbNumber)}), kConversionFailed);
  EXPECT_EQ(Execute({Declare(u"customers", u"Na\"me", kDbDate)}), kConversionFailed);
}

TEST_F(CommandTest, AFieldFollowsTheRecordSetBothWays) {
  ASSERT_EQ(Execute({name_, id_}), S_OK);
  EXPECT_EQ(Read(*records_, &IRecordSet::GetRecordCount), 3);
  ComPtr<IUnknown> item;
  Read(*records_, &IRecordSet::GetFields)->Item(Variant::Text(u"customers.ID"), item.Receive());
  // Fetched once and kept through all the moves, to show that the field follows the current
  // record.
  const auto field = Require<IField>(item.get());

  std::string trail;
  // Moving past the end still succeeds, and the field keeps the last value, 3. One step back then
  // returns to record 3, not 2. The same holds before the first record.
  for (const auto move : {&IRecordSet::MoveLast, &IRecordSet::MoveNext, &IRecordSet::MoveNext,
                          &IRecordSet::MovePrevious, &IRecordSet::MoveFirst,
                          &IRecordSet::MovePrevious, &IRecordSet::MoveNext}) {
    EXPECT_EQ((records_.get()->*move)(), S_OK);
    trail += ' ' + std::to_string(Read(*field, &IField::GetValue).lVal);
    if (Read(*records_, &IRecordSet::IsBOF)) trail += '<';
    if (Read(*records_, &IRecordSet::IsEOF)) trail += '>';
  }
  EXPECT_EQ(trail, " 3 3> 3> 3 1 1< 1");

  records_->Close();
  Variant value;
  // The field object outlives the closed record set but no longer gives a value.
  EXPECT_TRUE(FAILED(field->GetValue(&value)));

  ASSERT_EQ(Execute({id_}, {}, Test(id_, kDbOperatorIsNull)), S_OK);
  // An empty result is before its start and past its end at once.
  EXPECT_TRUE(Read(*records_, &IRecordSet::IsBOF) && Read(*records_, &IRecordSet::IsEOF));
}

TEST_F(CommandTest, AServerTableIsFoundOnlyOnceItsDatabaseIsLoggedOnTo) {
  engine_.setup().AddDatabase(u"srv", u"db", root_.Path(u"orders.sqlite").c_str(), u"", u"");
  const auto declare = [&](const std::u16string& table) {
    return ColumnOf(engine_.MakeTable(table, {{u"ID"}}, u"srv.Alias"), u"ID");
  };
  // The database is set up but not logged on to, so it is the database that is reported, not the
  // table.
  EXPECT_EQ(Execute({declare(u"orders")}), kDatabaseNotFound);
  ASSERT_EQ(engine_.MakeLogon({{kServerName, u"srv"}, {kDatabaseName, u"db"}})->Logon(0), S_OK);
  EXPECT_EQ(Select({declare(u"orders")}), "10 11 12 13");
  // After the logon the database is found, and a wrong name is now a missing table.
  EXPECT_EQ(Execute({declare(u"absent")}), kTableNotFound);
}

TEST_F(CommandTest, FailuresCarrySqlitesText) {
  // The text is SQLite's own and shows the alias t0 from the engine's statement, while the code
  // checked next is the engine's.
  EXPECT_EQ(Select({Declare(u"orders", u"Absent")}), "no such column: t0.Absent");
  EXPECT_EQ(Execute({Declare(u"orders", u"Absent")}), kColumnNotFound);

  std::vector<Column> columns;
  // From a to k there are eleven files, one more than SQLite attaches by default.
  for (char16_t letter = u'a'; letter <= u'k'; ++letter) {
    WriteSqliteFile(root_.Path(letter + std::u16string(u".sqlite")), "CREATE TABLE t(n)");
    columns.push_back(Declare({letter}, u"n"));
  }
  EXPECT_EQ(Select(columns), "too many attached databases - max 10");

  const Condition circle = Combine(ConditionKind::kAnd, {});
  const auto children = Read(*circle, &ICondition::GetChildren);
  // The condition becomes its own child, so following the children would never end without a limit
  // on depth.
  children->Add(circle.get());
  EXPECT_EQ(Select({id_}, {}, circle), "The filter is nested too deeply.");
  // Breaks the circle of references, which would otherwise keep the condition alive for good.
  children->Clear();
}

}  // namespace
}  // namespace tsdb::qe
