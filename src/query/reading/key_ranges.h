// The values that a report wants of a table's key fields, and the indexes that can find them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "foundation/text/kstring.h"
#include "tsdb/value_types.h"

namespace tsdb {

class PhysicalField;
class PhysicalTable;

struct KeyBound {
  bool operator==(const KeyBound&) const = default;

  std::vector<std::uint8_t> value;  // in the field's layout; empty for an open end
  std::uint16_t flags = 0;          // the database driver's
};

struct KeyRange {
  KeyBound lower;
  KeyBound upper;
  bool isLike = false;
  bool startsWith = false;
};

struct KeySpec {
  const PhysicalField* field = nullptr;
  std::vector<KeyRange> ranges;
  std::uint16_t keyFlag = 0;
};

// A key spec as a database driver takes it.
struct RangeSet {
  struct Bounds {
    KeyBound lower;
    KeyBound upper;
  };

  std::size_t indexNumber = 0;
  KStringW fieldName;
  DbValueType valueType = kDbString;
  std::uint16_t length = 0;
  std::uint16_t keyFlag = 0;
  std::vector<Bounds> bounds;
};

// A string bound is its text and terminator, any other as long as the field. "TESSERA_STARTWITH"
// or else "TESSERA_LIKE" precedes the bounds of a range with such a flag.
RangeSet MakeRangeSet(const KeySpec& spec);

// Whether an index can find like and starts-with ranges, beside single values.
enum class PatternRanges { kNotIndexed, kIndexed };

struct IndexCover {
  std::size_t indexNumber = 0;
  std::size_t keyCount = 0;  // the leading key fields that the specs pin down
};

// The first of the indexes with the most such key fields; none when no index has one.
std::optional<IndexCover> FindBestCover(const PhysicalTable& table, std::span<const KeySpec> specs,
                                        PatternRanges patterns);

// The first index whose key is exactly these fields, which must be of one table. With `onlyIndex`,
// no other will do.
std::optional<std::size_t> SelectLinkIndex(std::span<const PhysicalField* const> fields,
                                           std::optional<std::size_t> onlyIndex = std::nullopt);

}  // namespace tsdb
