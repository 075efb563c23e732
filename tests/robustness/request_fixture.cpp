/*
 * Sets up one small shop and one request against it, so that tests can run the same request many
 * times and compare what it answers and what it leaves behind. The constructor writes the
 * databases and the dictionary, prepares the logon and the command, and keeps pointers to both for
 * Run. RunUndisturbed gives the transcript that later runs are held against. CurrentHoldings is a
 * snapshot, of use only beside another from the same thread, since live allocations are counted by
 * thread.
 */
#include "robustness/request_fixture.h"

#include <filesystem>
#include <iterator>

#include "dictionary/storage/xbase_dll.h"
#include "dictionary_builder/builder.h"
#include "platform/com/com_error.h"
#include "platform/com/error_info.h"
#include "platform/system/files.h"
#include "support/allocation/allocation_fault.h"
#include "support/engine/sqlite_file.h"
#include "support/host/connection.h"
#include "tsdb/peers/query_engine_setup.h"

namespace tsdb::host {

std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
  return out << holdings.allocations << " allocations, " << holdings.descriptors << " descriptors, "
             << holdings.temporaryFiles << " temporary files";
}

RequestTest::RequestTest(Source source)
    : registration_(std::in_place, qe::kEngineClass, engine_.factory()) {
  const std::u16string path = WriteShop(source);
  logon_ = LogonInput::At(path);
  // One real logon supplies the data that stands in for the file. With the file deleted, later
  // requests have only that data to go by.
  if (source == Source::kLogonData) {
    const Host host;
    logon_ = LogonInput::Cached(Connection(host).Logon(logon_).logonData);
    DeleteFileW(path.c_str());
  }
  // Taken only once logon_ has its final value, because Run uses this pointer for each request.
  logonInfo_ = logon_.get();

  // Every record passes: the driver may drop a selection, which the host applies again.
  command_.Where(command_.Test("Orders.ID", kDbOperatorLess, command_.Number(13)));
  commandInfo_ = command_.get();
}

std::u16string RequestTest::WriteShop(Source source) const {
  const std::u16string orders = root_.Path(u"orders.db");
  // For kLogonData both paths are the same, so the second script adds its table to the file that
  // the first one filled.
  const std::u16string customers = source == Source::kFile ? root_.Path(u"customers.db") : orders;
  WriteSqliteFile(customers, R"(
      CREATE TABLE customers (ID, Name);
      INSERT INTO customers VALUES (1, 'Annabel Lee'), (2, 'Zoë');)");
  // Order 10 names customer 9, who does not exist, so the join drops it and the expected values
  // begin with 11.
  WriteSqliteFile(orders, R"(
      CREATE TABLE orders (ID, CustomerID, Price);
      INSERT INTO orders VALUES (10, 9, 1), (11, 1, 2.5), (12, 2, 40);)");
  ThrowIfFailed(QueryAs<qe::IEngineSetup>(engine_.factory().get())
                    ->AddDatabase(u"till", u"shop", orders.c_str(), u"clerk", nullptr));

  // These names must match those given to AddDatabase above.
  const builder::OnServer till = {u"till", u"shop", u"clerk"};
  builder::Description shop;
  shop.tables = {{.name = u"Customers",
                  .source = till,
                  .fields = {{u"ID"}, {u"Name", kDbString, 20}},
                  .indexes = {{u"ByID", {u"ID"}}}},
                 {.name = u"Orders",
                  .source = till,
                  .fields = {{u"ID"}, {u"CustomerID"}, {u"Price", kDbNumber}}}};
  if (source == Source::kFile) shop.tables[0].source = builder::InFile{customers};
  // Needs both tables, so a label is right only if the join is: 2.5 * 2 gives "5.0", 40 * 2 gives
  // "80.0".
  shop.formulas = {{u"Orders", u"Label",
                    u"stringVar who := UpperCase({Customers.Name});"
                    u"who & ' owes ' & ToText({Orders.Price} * (1 + 1), 1)"}};
  shop.links = {{u"Orders", {u"CustomerID"}, u"Customers", {u"ByID"}}};

  const std::u16string path = root_.Write(u"shop.dc5", "");
  builder::BuildDictionary(path, shop);
  UnloadXBaseLibrary();  // the builder's hold on it, which would hide the driver's
  return path;
}

Transcript RequestTest::RunUndisturbed() const {
  const Transcript transcript = Run(DriverLibrary());
  Transcript values;
  for (const std::string& line : transcript) {
    // Cuts at the first space only: "value Annabel Lee" becomes "Annabel Lee".
    if (line.starts_with("value ")) values.push_back(line.substr(line.find(' ') + 1));
  }
  EXPECT_EQ(values, (Transcript{"11", "Annabel Lee", "ANNABEL LEE owes 5.0",  //
                                "12", "Zoë", "ZOË owes 80.0"}))
      << testing::PrintToString(transcript);
  return transcript;
}

Holdings RequestTest::CurrentHoldings() const {
  SetErrorInfo(0, nullptr);  // the engine's last, which the thread would keep
  using Folder = std::filesystem::directory_iterator;
  // The iterator's own descriptor is counted too, equally in each snapshot.
  const std::ptrdiff_t descriptors = std::distance(Folder("/proc/self/fd"), Folder());
  const std::size_t temporaryFiles = root_.TemporaryFiles().size();
  return {LiveAllocations(), descriptors, temporaryFiles};
}

}  // namespace tsdb::host
