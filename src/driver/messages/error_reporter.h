#pragma once

#include <string_view>

#include "driver/messages/driver_messages.h"
#include "tsdb/result_codes.h"

namespace tsdb {

// Where the failure of one export goes, and in which language. Each operation answers the code that
// it is given, also when the host wants no record or there is no memory for one.
class ErrorReporter {
 public:
  // `slot` is the export's error argument and may be null. `language` must outlive the reporter.
  explicit ErrorReporter(DbErrorInfo** slot, std::u16string_view language = {})
      : slot_(slot), language_(language) {}

  // The driver's own failure: a single record, stored without a look at what the slot held.
  DbResultCode Report(DbResultCode code, DriverMessage message) const noexcept;

  // The query engine's failure: a record at the head of the host's chain.
  DbResultCode Chain(DbResultCode code, const char16_t* text) const noexcept;
  DbResultCode Chain(DbResultCode code, DriverMessage message) const noexcept;

 private:
  KStringW TextOf(DriverMessage message) const noexcept;

  DbErrorInfo** slot_;
  std::u16string_view language_;
};

}  // namespace tsdb
