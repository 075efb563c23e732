#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/variant.h"
#include "support/host/connection.h"

namespace tsdb::host {

// The records of a command, with each of its fields bound once.
class Rowset {
 public:
  // Builds and runs the command.
  Rowset(const Connection& connection, Command command);

  DbRowset* get() const { return rowset_.get(); }

  // These two add no allocation to the driver's work. Fields count from 0.
  DbResultCode Move(DbMoveMode mode) const { return host_.DbReadRecord(get(), mode, _, this, _); }
  DbResultCode Read(std::size_t field, Variant& value, DbValueType requested = kDbUnset) const {
    return host_.DbReadVariantColumnValue(get(), bindings_[field].get(), requested, _,
                                          value.Receive(), nullptr);
  }
  // Over what `value` holds, as a host that reuses one VARIANT does.
  DbResultCode ReadOver(std::size_t field, VARIANT& value) const {
    return host_.DbReadVariantColumnValue(get(), bindings_[field].get(), kDbUnset, _, &value,
                                          nullptr);
  }

  // The current record as "1|Ann|2024-03-01". No value reads "<null>" or "<empty>", and a failure
  // "<error 11>".
  std::string Record() const;
  // From the first record to the last.
  std::vector<std::string> ReadAll() const;

 private:
  const Host& host_;
  Command command_;
  std::unique_ptr<DbRowset, std::function<void(DbRowset*)>> rowset_;
  std::vector<std::unique_ptr<DbFieldBinding, decltype(&::DbFreeFieldBinding)>> bindings_;
};

}  // namespace tsdb::host
