// Which class of physical table a stored one is.
#pragma once

#include <memory>

#include "dictionary/physical/physical_table.h"
#include "foundation/tlv/tlv_element.h"

namespace tsdb {

// In the dictionary stream the tag of a table's first record names its kind.
bool IsPhysicalTableTag(TLVTag tag);
TLVTag PhysicalTableTag(PhysicalTableKind kind);

// An empty table of the right kind, ready for LoadFromStream. Null for any other tag.
std::unique_ptr<PhysicalTable> MakePhysicalTableForTag(PhysicalDictionary& owner, TLVTag tag);

// The same for LoadFromRecord.
std::unique_ptr<PhysicalTable> MakePhysicalTableForRow(PhysicalDictionary& owner,
                                                       const PhysicalTableRow& row);

}  // namespace tsdb
