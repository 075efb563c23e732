// A small host for the driver. session.cpp shows how the exports are used.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/com/com_object.h"
#include "platform/system/console.h"
#include "platform/system/files.h"
#include "platform/text/utf8.h"
#include "tsdb-host/engine_library.h"
#include "tsdb-host/session.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb::host {
namespace {

constexpr char kUsage[] = R"(Usage: tsdb-host FILE tables
       tsdb-host FILE fields TABLE
       tsdb-host FILE read TABLE.FIELD...

Opens the dictionary FILE through the driver and prints its tables, the fields of one table, or
the values of the given fields in each record. The dictionary decides how its tables are joined.
Names are written as they are listed, in the same letter case.

On a terminal the columns are aligned. Otherwise they are separated by tabs, in UTF-8, and a null
value is the empty text.
)";

using Arguments = std::vector<std::string>;

bool IsValid(const Arguments& arguments) {
  if (arguments.size() < 2) return false;
  const std::string& command = arguments[1];
  const std::size_t names = arguments.size() - 2;
  return (command == "tables" && names == 0) || (command == "fields" && names == 1) ||
         (command == "read" && names > 0);
}

// The driver has one answer for every file that it cannot open, so a missing one is named here.
std::u16string FindFile(const std::string& path) {
  char16_t full[MAX_PATH];
  const DWORD length = GetFullPathNameW(FromUtf8(path).c_str(), MAX_PATH, full, nullptr);
  if (length == 0 || length >= MAX_PATH) throw std::runtime_error("not a usable path: " + path);
  if (GetFileAttributesW(full) == INVALID_FILE_ATTRIBUTES) {
    throw std::runtime_error("there is no file " + path);
  }
  return {full, length};
}

Listing Run(const Arguments& arguments) {
  // Without an engine of our own, the driver may still find one that the system has registered.
  const EngineLibrary engine;
  std::optional<ScopedClassRegistration> registration;
  if (engine.factory()) registration.emplace(qe::kEngineClass, engine.factory());

  const DriverLibrary driver;
  driver.DbInitialize(nullptr, nullptr, nullptr);
  const Held<const DriverLibrary> started(
      &driver, [](const DriverLibrary* library) { library->DbTerminate(nullptr, nullptr); });

  Session session(driver, FindFile(arguments[0]));
  if (arguments[1] == "tables") return session.ListTables();
  if (arguments[1] == "fields") return session.ListFields(arguments[2]);
  return session.Read(std::span(arguments).subspan(2));
}

void Print(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) == EOF) {
    throw std::runtime_error("cannot write the output");
  }
}

}  // namespace
}  // namespace tsdb::host

int main(int argc, char** argv) try {
  using namespace tsdb::host;
  const Arguments arguments(argv + 1, argv + argc);
  if (arguments == Arguments{"--help"}) {
    Print(kUsage);
    return EXIT_SUCCESS;
  }
  if (!IsValid(arguments)) {
    std::fputs(kUsage, stderr);
    return EXIT_FAILURE;
  }

  const Listing listing = Run(arguments);
  Print(tsdb::IsOutputTerminal() ? FormatAligned(listing) : FormatTabSeparated(listing));
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "tsdb-host: %s\n", failure.what());
  return EXIT_FAILURE;
}
