// The records in which tables and indexes are described to and by a database library. Libraries of
// different age use a short and a long form of each entry.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "dictionary/model/object_id.h"
#include "dictionary/physical/physical_field.h"
#include "foundation/messages/status.h"

namespace tsdb {

struct DriverFieldEntry {
  KStringW name;
  DbValueType valueType = kDbString;
  std::uint16_t byteLength = 0;
  KStringW picture;
  std::uint16_t alignment = 0;
  StoredFlag sortable;
  PhysicalPrivateFieldInfo privateInfo;
  RowPlace inRow;
  RowPlace inKey;
};

struct DriverLongFieldEntry : DriverFieldEntry {
  // The library's own notes on the field.
  std::array<std::uint16_t, 21> libraryState{};
};

struct DriverTableHeader {
  std::uint16_t fileType = 0;
  KStringW driverTableName;
  std::uint16_t recordLength = 0;
  std::uint16_t rowSize = 0;
  std::uint16_t selectedCount = 0;
  std::uint16_t keyRowSize = 0;
  std::uint16_t keyCount = 0;
};

template <typename Entry>
struct DriverTableRecord : DriverTableHeader {
  std::vector<Entry> fields;
};
using DriverShortTableRecord = DriverTableRecord<DriverFieldEntry>;
using DriverTableDescriptor = DriverTableRecord<DriverLongFieldEntry>;

struct DriverShortIndexEntry {
  StoredFlag unique;
  std::vector<std::uint16_t> keyPositions;  // in the table's list of fields
  KStringW expression;
  std::uint16_t expressionLength = 0;
  std::uint16_t indexType = 0;
  StoredFlag hasDefaultFile;
  StoredFlag hasDefaultTag;
  KStringW defaultFileName;
  KStringW defaultTagName;
};

struct DriverIndexEntry : DriverShortIndexEntry {
  StoredFlag ascending = true;
  StoredFlag caseSensitive = true;
};

template <typename Entry>
struct DriverIndexRecord {
  std::vector<Entry> indexes;
  std::array<std::uint16_t, 257> libraryState{};
};
using DriverIndexDescriptor = DriverIndexRecord<DriverIndexEntry>;

// The long entries start without any state of a library's.
DriverTableDescriptor CopyTableRecordToLong(const DriverShortTableRecord& source);
DriverShortTableRecord CopyTableRecordToShort(const DriverTableDescriptor& source);
std::vector<DriverShortTableRecord> CopyTableRecordsToShort(
    std::span<const DriverTableDescriptor> sources);

// A short entry is taken as ascending and case-sensitive.
template <typename Entry>
void CopyIndexRecord(const DriverIndexRecord<Entry>& source, DriverIndexDescriptor& target,
                     bool wholeHeader) {
  std::vector<DriverIndexEntry> indexes;
  for (const Entry& entry : source.indexes) indexes.push_back(DriverIndexEntry{entry});
  target.indexes = std::move(indexes);
  if (wholeHeader) target.libraryState = source.libraryState;
}

// Replaces both ids of each record by the new id that stands where the old one does. kFailure at
// the first id that is not among the old ones.
Status RemapRecordIds(std::span<const ObjectId> newIds, std::span<const ObjectId> oldIds,
                      std::span<std::array<ObjectId, 2>> records);

inline void MarkDriverCapabilities(std::uint16_t& capabilities, std::uint8_t high,
                                   std::uint8_t low) {
  capabilities |= static_cast<std::uint16_t>(high << 8 | low);
}

}  // namespace tsdb
