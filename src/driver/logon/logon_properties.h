// Reading the logon records that the host passes in.
#pragma once

#include <memory>
#include <string_view>

#include "driver/properties/property_collection.h"
#include "driver/records/logon_info.h"

namespace tsdb {

struct LogonInfoDeleter {
  void operator()(DbLogonInfo* logon) const noexcept { FreeLogonInfo(logon); }
};

// Unlike a RecordPtr, it frees the logon data whatever the record says about owning it.
using LogonInfoPtr = std::unique_ptr<DbLogonInfo, LogonInfoDeleter>;

inline LogonInfoPtr NewLogonInfo() { return LogonInfoPtr(NewRecord<DbLogonInfo>().release()); }

bool HasProperties(const DbLogonInfo& logon);
// Whether the record has neither properties nor logon data.
bool IsEmpty(const DbLogonInfo& logon);

// What the user has entered: the properties on the dialog's tabs, or else all of them.
PropertiesPtr GetWorkingProperties(const DbLogonInfo& logon);

// The value of a property at any depth, as text; empty when there is none.
KStringW GetPropertyText(const DbPropertyCollection& properties, std::u16string_view name);

// The location among the working properties, or else the one that the logon data records.
KStringW GetDictionaryLocationProperty(const DbLogonInfo& logon);

// Whether both name a dictionary, and the same one.
bool NameSameDictionary(const DbLogonInfo& first, const DbLogonInfo& second);

}  // namespace tsdb
