// Which class of physical table a stored one is.
#pragma once

#include <memory>

#include "dictionary/physical/physical_table.h"
#include "dictionary/storage/dictionary_stream.h"

namespace tsdb {

// In the dictionary stream the tag of a table's first record names its kind.
bool IsPhysicalTableTag(StreamTag tag);
StreamTag PhysicalTableTag(PhysicalTableKind kind);

// An empty table of the right kind, ready for LoadFromStream. Null for any other tag.
std::unique_ptr<PhysicalTable> MakePhysicalTableForTag(PhysicalDictionary& owner, StreamTag tag);

// The same for LoadFromRecord.
std::unique_ptr<PhysicalTable> MakePhysicalTableForRow(PhysicalDictionary& owner,
                                                       const PhysicalTableRow& row);

}  // namespace tsdb
