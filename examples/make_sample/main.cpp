// Writes a small dictionary and the two databases behind it.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "dictionary_builder/builder.h"
#include "foundation/files/search_path.h"
#include "foundation/text/path.h"
#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "platform/system/native_path.h"
#include "platform/text/utf8.h"
#include "sample_data.h"

namespace tsdb::sample {
namespace {

constexpr char kUsage[] = R"(Usage: make_sample FOLDER

Writes the dictionary sales.dc5 and its data, customers.sqlite and orders.sqlite, into FOLDER.
The dictionary holds the full paths of its data: after moving the folder, run this again.
)";

builder::Description DescribeSales(const std::u16string& customersFile,
                                   const std::u16string& ordersFile) {
  const builder::Table customers = {
      .name = u"Customers",
      .source = builder::InFile{customersFile},
      .fields = {{.name = u"ID", .help = u"Customer number"},
                 {.name = u"Name", .type = kDbString, .length = 41, .help = u"Trading name"},
                 {.name = u"City", .type = kDbString, .length = 31, .help = u"Where we deliver"}},
      .indexes = {{.name = u"ByID", .keyFields = {u"ID"}, .unique = true}},
      .help = u"Who buys from us"};
  const builder::Table orders = {
      .name = u"Orders",
      .source = builder::InFile{ordersFile},
      .fields = {{.name = u"ID", .help = u"Order number"},
                 {.name = u"CustomerID", .help = u"Who ordered"},
                 {.name = u"Placed", .type = kDbDate, .help = u"Day of the order"},
                 {.name = u"Price", .type = kDbNumber, .help = u"For one item"},
                 {.name = u"Quantity", .help = u"Items ordered"},
                 {.name = u"Discount", .type = kDbNumber, .help = u"0.1 is ten per cent"}},
      .help = u"What they have ordered"};

  const builder::Formula net = {
      .table = u"Orders",
      .name = u"Net",
      .text = u"{Orders.Price} * {Orders.Quantity} * (1 - {Orders.Discount})",
      .help = u"What the order comes to"};
  const builder::Formula label = {
      .table = u"Customers",
      .name = u"Label",
      .text = u"UpperCase(Left({Customers.Name}, 3)) & \"-\" & {Customers.City}",
      .help = u"For the parcel"};

  return {.name = u"Sales",
          .tables = {customers, orders},
          .formulas = {net, label},
          .links = {{u"Orders", {u"CustomerID"}, u"Customers", {u"ByID"}}},
          .views = {{.name = u"Sales"}}};
}

void WriteDatabase(const std::u16string& path, const char* script) {
  const std::string file = NativePath(path);
  sqlite3* database = nullptr;
  int result = sqlite3_open(file.c_str(), &database);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(database, sqlite3_close);
  if (result == SQLITE_OK) result = sqlite3_exec(database, script, nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) throw std::runtime_error(file + ": " + sqlite3_errmsg(database));
}

void WriteSample(const std::string& folderName) {
  const KStringW folder = CKFullPath(FromUtf8(folderName));
  if (folder.empty()) throw std::runtime_error("not a usable path: " + folderName);
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    throw std::runtime_error("cannot create the folder " + folderName);
  }
  const auto inFolder = [&](std::u16string_view name) {
    KStringW path = folder;
    CKAppendPathPart(path, name);
    return std::u16string(path.view());
  };

  const std::u16string customers = inFolder(u"customers.sqlite");
  const std::u16string orders = inFolder(u"orders.sqlite");
  WriteDatabase(customers, kCustomersScript);
  WriteDatabase(orders, kOrdersScript);
  builder::BuildDictionary(inFolder(u"sales.dc5"), DescribeSales(customers, orders));
}

}  // namespace
}  // namespace tsdb::sample

int main(int argc, char** argv) try {
  const std::string argument = argc == 2 ? argv[1] : "";
  if (argument.empty() || argument.starts_with('-')) {
    const bool wantsHelp = argument == "--help";
    std::fputs(tsdb::sample::kUsage, wantsHelp ? stdout : stderr);
    return wantsHelp ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  tsdb::sample::WriteSample(argument);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "make_sample: %s\n", failure.what());
  return EXIT_FAILURE;
}
