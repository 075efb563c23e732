#include "query/reading/key_ranges.h"

#include <algorithm>
#include <string_view>

#include "dictionary/physical/physical_table.h"

namespace tsdb {
namespace {

std::u16string_view PrefixOf(const KeyRange& range) {
  if (range.startsWith) return u"TESSERA_STARTWITH";
  return range.isLike ? u"TESSERA_LIKE" : u"";
}

// In bytes, without the terminator, which may be missing.
std::size_t TextSize(const std::vector<std::uint8_t>& text) {
  std::size_t size = 0;
  while (size + 1 < text.size() && (text[size] != 0 || text[size + 1] != 0)) size += 2;
  return size;
}

KeyBound StoreBound(const KeyBound& bound, std::u16string_view prefix,
                    const PhysicalFieldInfo& field) {
  if (bound.value.empty()) return bound;

  KeyBound stored = bound;
  if (field.valueType == kDbString) {
    stored.value.resize(TextSize(bound.value));
    stored.value.resize(stored.value.size() + sizeof(char16_t));
  } else {
    stored.value.resize(field.byteLength);
  }
  const auto* prefixBytes = reinterpret_cast<const std::uint8_t*>(prefix.data());
  stored.value.insert(stored.value.begin(), prefixBytes,
                      prefixBytes + prefix.size() * sizeof(char16_t));
  return stored;
}

bool PinsDown(const KeySpec& spec, PatternRanges patterns) {
  const auto isFindable = [patterns](const KeyRange& range) {
    if (range.isLike || range.startsWith) return patterns == PatternRanges::kIndexed;
    return !range.lower.value.empty() && range.lower.value == range.upper.value;
  };
  return !spec.ranges.empty() && std::all_of(spec.ranges.begin(), spec.ranges.end(), isFindable);
}

std::size_t CountCoveredKeys(const PhysicalIndex& index, std::span<const KeySpec> specs,
                             PatternRanges patterns) {
  const auto isCovered = [&](const PhysicalField* key) {
    return std::any_of(specs.begin(), specs.end(), [&](const KeySpec& spec) {
      return spec.field == key && PinsDown(spec, patterns);
    });
  };
  const std::vector<PhysicalField*>& keys = index.GetIndexInfo().keyFields;
  return static_cast<std::size_t>(std::find_if_not(keys.begin(), keys.end(), isCovered) -
                                  keys.begin());
}

}  // namespace

RangeSet MakeRangeSet(const KeySpec& spec) {
  const PhysicalFieldInfo& field = spec.field->GetFieldInfo();
  RangeSet set = {0, field.name, field.valueType, field.byteLength, spec.keyFlag, {}};
  for (const KeyRange& range : spec.ranges) {
    const std::u16string_view prefix = PrefixOf(range);
    set.bounds.push_back(
        {StoreBound(range.lower, prefix, field), StoreBound(range.upper, prefix, field)});
  }
  return set;
}

std::optional<IndexCover> FindBestCover(const PhysicalTable& table, std::span<const KeySpec> specs,
                                        PatternRanges patterns) {
  IndexCover best;
  for (std::size_t i = 0; i < table.GetIndexCount(); ++i) {
    const std::size_t keyCount = CountCoveredKeys(*table.GetIndex(i), specs, patterns);
    if (keyCount > best.keyCount) best = {i, keyCount};
  }
  if (best.keyCount == 0) return std::nullopt;
  return best;
}

std::optional<std::size_t> SelectLinkIndex(std::span<const PhysicalField* const> fields,
                                           std::optional<std::size_t> onlyIndex) {
  if (fields.empty()) return std::nullopt;
  const PhysicalTable& table = fields.front()->GetTable();
  for (std::size_t i = 0; i < table.GetIndexCount(); ++i) {
    const std::vector<PhysicalField*>& keys = table.GetIndex(i)->GetIndexInfo().keyFields;
    if (onlyIndex.value_or(i) == i &&
        std::equal(keys.begin(), keys.end(), fields.begin(), fields.end())) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace tsdb
