#pragma once

#include <algorithm>

#include "end_to_end/hosted_fixture.h"
#include "support/engine/sqlite_file.h"
#include "tsdb-host/engine_library.h"

namespace tsdb::host {

// Runs on the SQLite engine's library, with the data of Shop(). Cy has no order, and order 14 has
// no customer.
class SqliteTest : private EngineLibrary, public HostedTest {
 protected:
  SqliteTest() : HostedTest(factory()) {
    WriteSqliteFile(root_.Path(u"customers.db"), R"(
        CREATE TABLE customers (ID, Name);
        INSERT INTO customers VALUES (1, 'Ann'), (2, 'Zoë'), (3, 'Cy');)");
    WriteSqliteFile(root_.Path(u"orders.db"), R"(
        CREATE TABLE orders (ID, CustomerID, Placed, Price);
        INSERT INTO orders VALUES (11, 1, '2024-01-08', 2.5), (12, 2, '2024-02-29', 40),
                                  (13, 1, '2024-03-01', NULL), (14, 9, '2024-04-15', 7);)");
  }

  // Sorted, since no order of records is promised.
  Lines Read(Command command) const {
    Lines records = Rowset(connection_, std::move(command)).ReadAll();
    std::sort(records.begin(), records.end());
    return records;
  }

  Lines ReadJoin() const { return Read({"Orders.ID", "Customers.Name"}); }
  const Lines kJoin = {"11|Ann", "12|Zoë", "13|Ann"};
};

}  // namespace tsdb::host
