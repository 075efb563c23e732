// A host that loads the driver and calls nothing but its exports:
//
//   Host host;                                      // register a query engine first
//   Connection connection(host);
//   connection.Logon(LogonInput::At(path));
//   Rowset rowset(connection, Command{"Orders.ID", "Customers.Name"});
//   rowset.ReadAll();                               // {"1|Ann", "2|Bob"}
//
// Names and values are UTF-8; paths and what goes to the driver unchanged are UTF-16. An operation
// that answers no Answer throws std::runtime_error when the driver refuses it.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "tsdb-host/driver_library.h"

namespace tsdb::host {

// For the arguments that the driver does not read.
inline constexpr std::nullptr_t _ = nullptr;

// What an export answered. It compares with its text: "0", or with the error records
// "202 [224 Can not connect]".
struct Answer {
  DbResultCode code = kDbOk;
  std::string errors;

  std::string Text() const { return std::to_string(code) + errors; }
  bool operator==(std::string_view text) const { return Text() == text; }
  void ThrowUnlessOk() const;
};

std::ostream& operator<<(std::ostream& out, const Answer& answer);

// The driver, initialised for as long as this lives. Its exports are members: host.DbGetInfo(...).
class Host : public DriverLibrary {
 public:
  explicit Host(DbRuntimeLocation location = kDbRuntimeDefault, bool threadSafe = false);
  ~Host() { DbTerminate(_, _); }

  // Calls an export whose last argument is the error pointer, and frees the records.
  template <class Export, class... Arguments>
  Answer Call(Export function, Arguments... arguments) const {
    DbErrorInfo* error = nullptr;
    const DbResultCode code = function(arguments..., &error);
    return TakeAnswer(code, error);
  }

  Answer TakeAnswer(DbResultCode code, DbErrorInfo* error) const;
};

}  // namespace tsdb::host
