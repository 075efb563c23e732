#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "query/catalogue/link_record.h"
#include "query/reading/key_ranges.h"
#include "query/reading/record_buffer.h"
#include "query/reading/table_reader.h"

namespace tsdb {

class DictTableLink;

// The root table is read from start to end. Each deeper level is looked up from the one above.
inline constexpr std::size_t kOutsideLevels = 0;
inline constexpr std::size_t kRootLevel = 1;

// One table that takes part in the reading of a view: how it is reached, and where its reading is.
class DictReadTableInfo {
 public:
  enum class Origin {
    kLink,        // only joins others
    kFieldInUse,  // has fields that the report wants
  };

  DictReadTableInfo(const PhysicalTable& table, Origin origin) : table_(table), origin_(origin) {}
  DictReadTableInfo(const DictReadTableInfo&) = delete;
  DictReadTableInfo& operator=(const DictReadTableInfo&) = delete;

  const PhysicalTable& GetTable() const { return table_; }
  Origin GetOrigin() const { return origin_; }

  // --- Planning

  std::size_t GetLevel() const { return level_; }
  void SetLevel(std::size_t level) { level_ = level; }

  // Makes the table one that is looked up through the link. Fails unless the link has exactly one
  // index, and for a key of more than 1022 bytes.
  Status SetKeyFields(DictTableLink& link);
  bool IsKeyed() const { return link_ != nullptr; }
  DictTableLink* GetLink() const { return link_; }
  QELookupKind GetLookupKind() const;

  // Forgets level, link and ranges, and closes the table.
  void Reset();

  // --- Ranges. Specs for the fields of other tables are passed over.

  // For the root and for a keyed table: takes the index that serves the specs best, if one does.
  void ChooseKeyFields(std::span<const KeySpec> specs, PatternRanges patterns);
  // For the root: takes the index whose key is exactly these fields, if it has one.
  void ChooseIndex(std::span<const PhysicalField* const> linkFields);
  std::optional<IndexCover> GetRangeIndex() const { return rangeIndex_; }

  void SetIndexRanges(std::span<const KeySpec> specs);
  void FreeIndexRanges() { rangeSets_.clear(); }
  // The copies carry the number of the chosen index.
  void AppendRangeSets(std::vector<RangeSet>& sets) const;

  // --- Reading

  Status Open(TableOpener& opener);
  bool IsOpen() const { return reader_ != nullptr; }
  void Close();

  // Moves on, if keyed to the next record with the current key. A closed table has no records, and
  // a key that is all null matches none.
  Status ReadTableRecord(FieldValueSource& source);
  bool HasRecord() const { return position_ == Position::kOnRecord; }
  bool IsExhausted() const { return position_ == Position::kAtEnd; }
  void Restart();

  // Null without a record.
  Status ReadValue(const PhysicalField& field, MutableByteSpan value, bool& isNull);

 private:
  enum class Position { kAtStart, kOnRecord, kAtEnd };

  static constexpr std::size_t kKeyBufferSize = 1024;
  static constexpr std::size_t kMaxKeySize = kKeyBufferSize - sizeof(char16_t);

  Status AllocateRecordBuffer(std::span<DictField* const> keyFields);
  Status FillKey(FieldValueSource& source);
  bool IsKeyAllNull() const;

  const PhysicalTable& table_;
  Origin origin_;
  std::size_t level_ = kOutsideLevels;

  DictTableLink* link_ = nullptr;
  std::vector<DictField*> keyFields_;
  std::vector<std::uint8_t> keyBuffer_;
  LookupKey key_;

  std::optional<IndexCover> rangeIndex_;
  std::vector<RangeSet> rangeSets_;

  std::unique_ptr<TableReader> reader_;
  Position position_ = Position::kAtStart;
};

}  // namespace tsdb
