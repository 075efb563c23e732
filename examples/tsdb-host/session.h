#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "tsdb-host/driver_library.h"
#include "tsdb-host/listing.h"

namespace tsdb::host {

// Holds something that the driver handed out, and gives it back through the matching export.
template <class T>
using Held = std::unique_ptr<T, std::function<void(T*)>>;

// One dictionary, from logon to logoff. A failure is a std::runtime_error, with the driver's code
// and message where the driver has refused.
class Session {
 public:
  Session(const DriverLibrary& driver, std::u16string dictionaryPath);

  Listing ListTables();
  Listing ListFields(const std::string& tableName);
  // Each name is "Table.Field".
  Listing Read(std::span<const std::string> fieldNames);

 private:
  struct Table {
    Held<DbTableInfo> info;
    Held<DbFieldInfo*> fields;
    std::uint32_t fieldCount = 0;
  };

  Table FetchTable(const std::string& name);
  std::vector<Listing::Row> ReadRecords(DbRowset& rowset, std::uint32_t fieldCount);

  // Throws unless `result`, of a call that was given &error_, is kDbOk.
  void Check(DbResultCode result);

  const DriverLibrary& driver_;
  Held<DbConnection> connection_;
  DbErrorInfo* error_ = nullptr;
};

}  // namespace tsdb::host
