/*
 * Measures reading a join of 200,000 orders with their customers by several routes: the host-side
 * connection, the query engine's own objects and SQLite. AddRowWorkloads first writes two SQLite
 * files and a dictionary over them, then builds one workload for each route. Some passes only walk
 * a result set made during setup, while others also execute the query. Every route must deliver
 * the same six columns in the same order, because the results are compared value by value.
 */
#include "rows.h"

#include "dictionary_builder/builder.h"
#include "query_engine/objects/collection.h"
#include "query_engine/objects/method.h"
#include "sqlite_peer.h"
#include "support/engine/sqlite_file.h"
#include "support/host/rowset.h"

namespace tsdb::bench {
namespace {

// Must equal the limit in kOrdersScript. The join keeps each order exactly once, since every
// CustomerID names an existing customer.
constexpr std::size_t kRowCount = 200'000;
// CommandWith, SelectWith and the column list in ExecuteInEngine must each give this many columns.
constexpr int kColumnCount = 6;
constexpr int kTextColumnCount = 2;  // they come first

constexpr char kCustomersScript[] = R"(
  CREATE TABLE customers (ID INTEGER PRIMARY KEY, Name TEXT, City TEXT);
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4096)
  INSERT INTO customers SELECT i, 'Customer ' || i, 'City ' || (i % 97) FROM n;)";
// CustomerID stays within 1 to 4096, the IDs that kCustomersScript creates. Order 1 gets customer
// 1 + 31 = 32, price 38 / 100.0 = 0.38, quantity 2 and discount 0.01. Dividing by 100.0 and not
// 100 keeps the fractions.
constexpr char kOrdersScript[] = R"(
  CREATE TABLE orders (ID INTEGER PRIMARY KEY, CustomerID INTEGER, Price REAL, Quantity INTEGER,
                       Discount REAL);
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000)
  INSERT INTO orders
  SELECT i, 1 + i * 31 % 4096, (1 + i * 37 % 10000) / 100.0, 1 + i % 20, i % 30 / 100.0 FROM n;)";

// Every reading has the same five columns and a last one of its own.
host::Command CommandWith(std::string_view last) {
  return {"Customers.Name", "Customers.City", "Orders.ID", "Orders.Price", "Orders.Quantity", last};
}

// ID is qualified because both tables have one. There is no ORDER BY, and Results::Matches
// compares by position, so agreement relies on both sides delivering the orders in the same
// sequence.
std::string SelectWith(const std::string& last) {
  return "SELECT Name, City, orders.ID, Price, Quantity, " + last +
         " FROM orders JOIN customers ON CustomerID = customers.ID";
}

// Fields without a type are 32-bit integers by default. The string lengths include the terminator,
// so Name holds 40 bytes and the longest, "Customer 4096", needs 13. The Net formula must stay
// equal to the SQL expression given to formula_rows/sqlite.
builder::Description DescribeSales(const ScopedSystemRoot& root) {
  const builder::Table customers = {
      .name = u"Customers",
      .source = builder::InFile{root.Path(u"customers.db")},
      .fields = {{u"ID"}, {u"Name", kDbString, 41}, {u"City", kDbString, 31}},
      .indexes = {{u"ByID", {u"ID"}}}};
  const builder::Table orders = {.name = u"Orders",
                                 .source = builder::InFile{root.Path(u"orders.db")},
                                 .fields = {{u"ID"},
                                            {u"CustomerID"},
                                            {u"Price", kDbNumber},
                                            {u"Quantity"},
                                            {u"Discount", kDbNumber}}};
  return {.tables = {customers, orders},
          .formulas = {{u"Orders", u"Net",
                        u"{Orders.Price} * {Orders.Quantity} * (1 - {Orders.Discount})"}},
          .links = {{u"Orders", {u"CustomerID"}, u"Customers", {u"ByID"}}}};
}

// Integers are widened to double, so that an ID from here compares equal to SQLite's, which
// AddColumn reads as a double. Any type other than VT_BSTR and VT_I4 is taken from dblVal, so the
// remaining columns must hold doubles.
void AddValue(Results& results, const Variant& value) {
  if (value.vt == VT_BSTR) return results.Add(BstrView(value.bstrVal));
  results.Add(value.vt == VT_I4 ? value.lVal : value.dblVal);
}

// ---- Through the exports

void ReadRowset(const host::Rowset& rowset, Results& results) {
  // Moving to the first row at the start lets every pass read the same rowset again.
  for (auto moved = rowset.Move(kDbMoveFirst); moved == kDbOk; moved = rowset.Move(kDbMoveNext)) {
    for (int column = 0; column < kColumnCount; ++column) {
      Variant value;
      Require(rowset.Read(column, value) == kDbOk, "reading a value");
      AddValue(results, value);
    }
  }
}

// Needs sales.dc5 to be written already. The connection is shared because the passes that hold it
// are copied into std::function.
auto Connect(const HostedDriver& driver) {
  auto connection = std::make_shared<host::Connection>(driver.host);
  connection->Logon(host::LogonInput::At(driver.root.Path(u"sales.dc5"))).answer.ThrowUnlessOk();
  return connection;
}

auto Reading(const HostedDriver& driver, std::string_view last) {
  // Members are destroyed in reverse order, so the rowset goes before the connection it was made
  // from.
  struct Executed {
    std::shared_ptr<host::Connection> connection;
    host::Rowset rowset;
  };
  const auto connection = Connect(driver);
  const auto executed =
      std::make_shared<Executed>(Executed{connection, {*connection, CommandWith(last)}});
  // The rowset is made once during setup, so a pass costs only the moves and reads.
  return [executed](Results& results) { ReadRowset(executed->rowset, results); };
}

auto ExecutingAndReading(const HostedDriver& driver, std::string_view last) {
  // A new rowset is made in each pass, over a connection that stays logged on. `last` is only a
  // view, so its characters must outlive the workload, as string literals do.
  return [connection = Connect(driver), last](Results& results) {
    ReadRowset(host::Rowset(*connection, CommandWith(last)), results);
  };
}

// ---- Straight from the engine

ComPtr<qe::IRecordSet> ExecuteInEngine(qe::IEngine& engine, const ScopedSystemRoot& root) {
  using namespace qe;
  const ComPtr<ILogon> logon = Read(engine, &IEngine::CreateLogon);
  const auto addTable = [&](const char16_t* name, const char16_t* file) {
    ComPtr<IEngineTable> table;
    ThrowIfFailed(
        logon->AddTable(name, root.Path(file).c_str(), name, name, 1, 1, table.Receive()));
    return table;
  };
  const auto addColumn = [](IEngineTable& table, const char16_t* name, DbValueType type) {
    ComPtr<IColumn> column;
    ThrowIfFailed(table.AddColumn(name, name, type, 1, 0, 0, column.Receive()));
    return column;
  };
  const auto customers = addTable(u"Customers", u"customers.db");
  const auto orders = addTable(u"Orders", u"orders.db");

  const ComPtr<ILink> link = Read(engine, &IEngine::CreateLink);
  // Joins Orders.CustomerID to Customers.ID, the same condition as in SelectWith.
  ThrowIfFailed(link->SetFromColumn(addColumn(*orders, u"CustomerID", kDbInt32).get()));
  ThrowIfFailed(link->SetToColumn(addColumn(*customers, u"ID", kDbInt32).get()));
  ThrowIfFailed(link->SetJoinKind(JoinKind::kInner));
  ThrowIfFailed(link->SetComparison(Comparison::kEqual));

  const ComPtr<ICommand> command = Read(engine, &IEngine::CreateCommand);
  ThrowIfFailed(Read(*command, &ICommand::GetLinks)->Add(link.get()));
  // The order of adding decides the field numbers that ReadingFromEngine asks for, and so must
  // follow CommandWith.
  for (const ComPtr<IColumn>& column :
       {addColumn(*customers, u"Name", kDbString), addColumn(*customers, u"City", kDbString),
        addColumn(*orders, u"ID", kDbInt32), addColumn(*orders, u"Price", kDbNumber),
        addColumn(*orders, u"Quantity", kDbInt32), addColumn(*orders, u"Discount", kDbNumber)}) {
    ThrowIfFailed(Read(*command, &ICommand::GetColumns)->Add(column.get()));
  }
  ComPtr<IRecordSet> records;
  // ReadingFromEngine rewinds this one record set in every pass, so it is asked for as scrollable.
  ThrowIfFailed(command->Execute(kExecuteScrollable, records.Receive()));
  return records;
}

bool IsAfterLast(qe::IRecordSet& records) {
  VARIANT_BOOL afterLast = 0;
  ThrowIfFailed(records.IsEOF(&afterLast));
  // VARIANT_TRUE is -1, so the test is against 0 and not against 1.
  return afterLast != 0;
}

auto ReadingFromEngine(const HostedDriver& driver) {
  ComPtr<qe::IEngine> engine;
  ThrowIfFailed(
      driver.engine.factory()->CreateInstance(nullptr, qe::IEngine::kIid, engine.ReceiveVoid()));
  const ComPtr<qe::IRecordSet> records = ExecuteInEngine(*engine, driver.root);
  // The field objects are fetched once; in the pass each gives the value of whatever record is
  // current.
  std::vector<ComPtr<qe::IField>> fields;
  for (int column = 0; column < kColumnCount; ++column) {
    ComPtr<IUnknown> item;
    ThrowIfFailed(qe::Read(*records, &qe::IRecordSet::GetFields)
                      ->Item(Variant::Int32(column), item.Receive()));
    fields.push_back(qe::Require<qe::IField>(item.get()));
  }

  return [engine, records, fields](Results& results) {
    for (records->MoveFirst(); !IsAfterLast(*records); records->MoveNext()) {
      for (const ComPtr<qe::IField>& field : fields) {
        Variant value;
        Require(SUCCEEDED(field->GetValue(value.Receive())), "reading a value");
        AddValue(results, value);
      }
    }
  };
}

// ---- Straight from SQLite

auto ReadingFromSqlite(const ScopedSystemRoot& root, const std::string& last) {
  const SqliteDatabase database = OpenSqlite(root.NativePath(u"orders.db"));
  const std::string customers = root.NativePath(u"customers.db");
  const SqliteStatement attach = Prepare(database, "ATTACH ?1 AS other");
  // `customers` is declared before the statement and so outlives it, which SQLITE_STATIC requires.
  sqlite3_bind_text(attach.get(), 1, customers.c_str(), -1, SQLITE_STATIC);
  // Attaching lasts as long as the database connection, which the pass keeps, so it is needed only
  // once. SelectWith can then name customers without a prefix.
  Require(sqlite3_step(attach.get()) == SQLITE_DONE, "attaching");

  return [database, sql = SelectWith(last)](Results& results) {
    // Preparing belongs to the pass, which makes this the counterpart of rows/executed and not of
    // rows, whose rowset is ready beforehand.
    const SqliteStatement select = Prepare(database, sql.c_str());
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
      for (int column = 0; column < kColumnCount; ++column) {
        AddColumn(results, select.get(), column, column < kTextColumnCount);
      }
    }
  };
}

}  // namespace

// The files must come first: Connect logs on to the dictionary while the list below is built, and
// OpenSqlite opens read-only and so creates no missing file.
void AddRowWorkloads(Workloads& workloads, const HostedDriver& driver) {
  const ScopedSystemRoot& root = driver.root;
  WriteSqliteFile(root.Path(u"customers.db"), kCustomersScript);
  WriteSqliteFile(root.Path(u"orders.db"), kOrdersScript);
  builder::BuildDictionary(root.Path(u"sales.dc5"), DescribeSales(root));

  // The last string names the workload to agree with. The three peers of rows read the stored
  // discount; only the formula_rows pair computes the net amount.
  workloads.insert(
      workloads.end(),
      {{"rows", kRowCount, Reading(driver, "Orders.Discount")},
       {"rows/engine", kRowCount, ReadingFromEngine(driver), "rows"},
       {"rows/executed", kRowCount, ExecutingAndReading(driver, "Orders.Discount"), "rows"},
       {"rows/sqlite", kRowCount, ReadingFromSqlite(root, "Discount"), "rows"},
       {"formula_rows", kRowCount, Reading(driver, "Orders.Net")},
       {"formula_rows/sqlite", kRowCount,
        ReadingFromSqlite(root, "Price * Quantity * (1 - Discount)"), "formula_rows"}});
}

}  // namespace tsdb::bench
