/*
 * Judges indexes by where the fields of a link stand in their keys. The searches go through
 * FindIndex, which takes the first match, so the order of the indexes decides between several that
 * would do. The numbers returned are places in the span that was passed in.
 */
#include "query/adapters/index_choice.h"

#include <algorithm>

#include "foundation/messages/query_messages.h"

namespace tsdb {
namespace {

bool HoldsAll(const IndexInTable& index, FieldSpan fields) {
  return std::all_of(fields.begin(), fields.end(), [&](const FieldInTable* field) {
    return index.IndexOfField(field).has_value();
  });
}

template <typename Predicate>
std::optional<std::uint16_t> FindIndex(std::span<const IndexInTable> indexes, Predicate matches) {
  const auto found = std::find_if(indexes.begin(), indexes.end(), matches);
  if (found == indexes.end()) return std::nullopt;
  return static_cast<std::uint16_t>(found - indexes.begin());
}

}  // namespace

// Walks the key from its start and stops at the first position that no field takes. With key A, B,
// C the fields B, A, B count 1 and then 2, which makes 3: true. A and C fail at position 1. A
// field outside the key is not counted, so the walk ends in false. No fields at all give true.
bool FormsStartOfKey(FieldSpan fields, const IndexInTable& index) {
  std::size_t counted = 0;
  for (std::size_t position = 0; counted < fields.size(); ++position) {
    const auto here = std::count_if(fields.begin(), fields.end(), [&](const FieldInTable* field) {
      return index.IndexOfField(field) == position;
    });
    if (here == 0) return false;
    counted += static_cast<std::size_t>(here);
  }
  return true;
}

std::optional<std::uint16_t> FindIndexWithField(const FieldInTable* field,
                                                std::span<const IndexInTable> indexes) {
  return FindIndex(
      indexes, [=](const IndexInTable& index) { return index.IndexOfField(field).has_value(); });
}

bool AreAllIndexed(FieldSpan fields, std::span<const IndexInTable> indexes) {
  return std::all_of(fields.begin(), fields.end(), [=](const FieldInTable* field) {
    return FindIndexWithField(field, indexes).has_value();
  });
}

std::optional<std::uint16_t> FindIndexForKey(FieldSpan fields,
                                             std::span<const IndexInTable> indexes) {
  return FindIndex(indexes,
                   [=](const IndexInTable& index) { return FormsStartOfKey(fields, index); });
}

Status ExplainMissingIndex(FieldSpan fields, std::span<const IndexInTable> indexes) {
  // Goes from the plainest cause to the subtler: a field in no index, then fields that share an
  // index without starting its key, then fields spread over several indexes.
  if (!AreAllIndexed(fields, indexes)) return QueryError::kFieldNotIndexed;
  return FindIndex(indexes, [=](const IndexInTable& index) { return HoldsAll(index, fields); })
             ? QueryError::kFieldsNotKeyOfAnyIndex
             : QueryError::kFieldsInNoCommonIndex;
}

}  // namespace tsdb
