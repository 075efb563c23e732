// The logon data of a DbLogonInfo.
#pragma once

#include <cstdint>
#include <span>

#include "tsdb/records.h"

namespace tsdb {

// Whether the record has an address or a length for logon data; one alone is enough.
bool MentionsLogonData(const DbLogonInfo& logon);

// Empty when the record has none, or is too short to have any.
std::span<const std::uint8_t> GetLogonData(const DbLogonInfo& logon);

// Replaces the data of a record that the driver made by a copy. Throws std::bad_alloc.
void SetLogonData(DbLogonInfo& logon, std::span<const std::uint8_t> data);

// Frees a record that the driver made, with its data whatever `ownsLogonData` says. Null is
// accepted.
void FreeLogonInfo(DbLogonInfo* logon) noexcept;

}  // namespace tsdb
