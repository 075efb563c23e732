// Which index of a table serves a link to some of its fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "dictionary/model/index_in_table.h"
#include "foundation/messages/status.h"

namespace tsdb {

using FieldSpan = std::span<FieldInTable* const>;

// Whether the fields, in any order and with any repetition, are the first fields of the key.
bool FormsStartOfKey(FieldSpan fields, const IndexInTable& index);

std::optional<std::uint16_t> FindIndexWithField(const FieldInTable* field,
                                                std::span<const IndexInTable> indexes);
bool AreAllIndexed(FieldSpan fields, std::span<const IndexInTable> indexes);

// The first index whose key starts with the fields.
std::optional<std::uint16_t> FindIndexForKey(FieldSpan fields,
                                             std::span<const IndexInTable> indexes);
// The message that says why there is none.
Status ExplainMissingIndex(FieldSpan fields, std::span<const IndexInTable> indexes);

}  // namespace tsdb
