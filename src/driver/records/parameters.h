// The parameters of a command. Lack of memory throws std::bad_alloc.
#pragma once

#include <cstdint>
#include <span>

#include "tsdb/command.h"
#include "tsdb/result_codes.h"

namespace tsdb {

// Frees both arrays, either of which may be null, and leaves them null.
void FreeParameters(std::uint32_t count, DbParameterInfo**& parameters,
                    DbPropertyValue**& values) noexcept;

// 1 January 1900 for a date or time, one blank for a string, and zero for anything else.
void SetTypeDefault(const DbParameterInfo& parameter, DbPropertyValue& value);

// Gives `command` copies of the one table and of the parameters, and a value for each of those:
// the next of `inputs` where it takes input, or, without any inputs, its type's default. A null
// command answers kDbFailed.
DbResultCode MakeSingleTableCommand(DbCommandInfo* command, const DbTableInfo& table,
                                    std::span<const DbParameterInfo* const> parameters,
                                    std::span<const DbPropertyValue* const> inputs);

}  // namespace tsdb
