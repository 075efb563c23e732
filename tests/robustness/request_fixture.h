#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/com/com_object.h"
#include "robustness/request.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"
#include "tsdb-host/engine_library.h"

namespace tsdb::host {

// What a request could leave behind in the process.
struct Holdings {
  std::ptrdiff_t allocations;
  std::ptrdiff_t descriptors;
  std::size_t temporaryFiles;

  bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& holdings);

// Where a request gets its dictionary from. They differ in their databases too: a second logon
// adds steps that can fail, but it also stands in for the first.
enum class Source {
  kFile,       // one table in a database file and one on a server
  kLogonData,  // the copy that a report keeps, the file being gone; both tables on the server
};

// A small shop, and a request that joins its two tables under a selection and computes a formula
// field. The driver is not loaded.
class RequestTest : public testing::Test {
 protected:
  explicit RequestTest(Source source = Source::kFile);

  Transcript Run(const DriverLibrary& driver) const {
    return RunRequest(driver, *logonInfo_, *commandInfo_);
  }

  // Also checks the values.
  Transcript RunUndisturbed() const;

  Holdings CurrentHoldings() const;

  EngineLibrary engine_;
  std::optional<ScopedClassRegistration> registration_;

 private:
  // Declines every box and, unlike a BoxRecorder, allocates nothing.
  class NoBoxes final : MessageBoxSink {
   public:
    NoBoxes() : previous_(ProcessHooks().boxes.exchange(this)) {}
    ~NoBoxes() { ProcessHooks().boxes = previous_; }

   private:
    int Show(const MessageBoxRequest&) override { return IDCANCEL; }

    MessageBoxSink* previous_;
  };

  std::u16string WriteShop(Source source) const;

  ScopedSystemRoot root_;
  NoBoxes noBoxes_;
  LogonInput logon_;
  Command command_{"Orders.ID", "Customers.Name", "Orders.Label"};
  const DbLogonInfo* logonInfo_;
  const DbCommandInfo* commandInfo_;
};

}  // namespace tsdb::host
