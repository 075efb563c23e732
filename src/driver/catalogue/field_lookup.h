// From the host's field records back to the dictionary. Each answers null where there is no match.
#pragma once

#include "tsdb/records.h"

namespace tsdb {

class DictField;
class DictTable;
class DictView;
class PhysicalField;

// Whether the record lacks its table or its name.
inline bool IsFieldReferenceIncomplete(const DbFieldInfo& reference) {
  return !reference.table || !reference.name;
}

// By the qualified name of the record's table.
DictTable* FindReferencedTable(const DictView& view, const DbFieldInfo& reference);

// These load the table. The host numbers a repeated name, so "Price(2)" also finds "Price".
DictField* FindReferencedField(DictTable& table, const DbFieldInfo& reference);
DictField* FindReferencedField(const DictView& view, const DbFieldInfo& reference);

// The column behind a database field; a formula field has none.
PhysicalField* FindReferencedPhysicalField(const DictView& view, const DbFieldInfo& reference);

}  // namespace tsdb
