// The operations of the records that no export exchanges.
#pragma once

#include <cstdint>

#include "driver/records/record.h"
#include "tsdb/reserved_records.h"

namespace tsdb {

// Nothing matches without a first name, and anything else does without a filter. A null second
// name is not tested.
bool Matches(const DbNameFilter* filter, int kind, const char16_t* firstName,
             const char16_t* secondName);

void SetNumber(DbNumberOrText& value, std::int32_t number) noexcept;
// Throws std::bad_alloc.
void SetText(DbNumberOrText& value, const char16_t* text);

}  // namespace tsdb
