/*
 * Copies table records between the short and long entry forms and renumbers pairs of ids. Both
 * directions share one template that rebuilds each entry from its common base part.
 */
#include "dictionary/physical/driver_descriptors.h"

#include <algorithm>

namespace tsdb {
namespace {

template <typename Entry, typename Source>
DriverTableRecord<Entry> WithEntriesOfForm(const Source& source) {
  DriverTableRecord<Entry> copy{static_cast<const DriverTableHeader&>(source)};
  // Taking each entry as its base drops the library state of a long one; a long entry built from
  // it starts with zeros.
  for (const DriverFieldEntry& field : source.fields) copy.fields.push_back(Entry{field});
  return copy;
}

}  // namespace

DriverTableDescriptor CopyTableRecordToLong(const DriverShortTableRecord& source) {
  return WithEntriesOfForm<DriverLongFieldEntry>(source);
}

DriverShortTableRecord CopyTableRecordToShort(const DriverTableDescriptor& source) {
  return WithEntriesOfForm<DriverFieldEntry>(source);
}

std::vector<DriverShortTableRecord> CopyTableRecordsToShort(
    std::span<const DriverTableDescriptor> sources) {
  std::vector<DriverShortTableRecord> copies(sources.size());
  std::transform(sources.begin(), sources.end(), copies.begin(), CopyTableRecordToShort);
  return copies;
}

Status RemapRecordIds(std::span<const ObjectId> newIds, std::span<const ObjectId> oldIds,
                      std::span<std::array<ObjectId, 2>> records) {
  // Surplus old ids have no counterpart, so cutting them keeps the index into newIds in range.
  oldIds = oldIds.first(std::min(oldIds.size(), newIds.size()));
  for (auto& record : records) {
    for (ObjectId& id : record) {
      const auto old = std::find(oldIds.begin(), oldIds.end(), id);
      // Ids replaced before the failure stay replaced.
      if (old == oldIds.end()) return CKError::kFailure;
      id = newIds[old - oldIds.begin()];
    }
  }
  return kOk;
}

}  // namespace tsdb
