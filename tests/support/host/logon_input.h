#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/host/arena.h"

namespace tsdb::host {

using Bytes = std::vector<std::uint8_t>;

// The DbLogonInfo that a host passes in.
class LogonInput {
 public:
  static LogonInput At(std::u16string_view location) {
    return LogonInput().Text(u"Dictionary Location", location);
  }
  // As a report that was saved logs on, and as it does when its user chooses the cached copy.
  static LogonInput Stored(const Bytes& logonData) { return LogonInput().Data(logonData); }
  static LogonInput Cached(const Bytes& logonData) {
    return Stored(logonData).Flag(u"Use Cached Dictionary", true);
  }

  LogonInput& Text(std::u16string_view name, std::u16string_view text);
  LogonInput& Flag(std::u16string_view name, bool flag);
  LogonInput& Data(const Bytes& logonData);
  // Moves the properties so far onto a tab, which is how a dialog returns them.
  LogonInput& OnTab();

  // Valid while this object or a later copy lives.
  const DbLogonInfo* get();

 private:
  LogonInput& Add(std::u16string_view name, DbPropertyValue* value);
  DbPropertyCollection* MakeCollection();

  Arena arena_;
  std::vector<DbProperty*> properties_;
  Bytes* logonData_ = nullptr;
};

// "name=value" for each property, with its sub-properties behind it: "name=value{a=1, b=2}".
std::vector<std::string> DescribeProperties(const DbPropertyCollection& properties);

}  // namespace tsdb::host
