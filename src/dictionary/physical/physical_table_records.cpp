// How a physical table comes from the dictionary's tables: its row at once, its fields and indexes
// on first use.
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/physical/physical_table.h"
#include "dictionary/storage/dictionary_tables.h"
#include "dictionary/storage/member_walk.h"
#include "platform/classlib/wait_cursor.h"

namespace tsdb {

bool PhysicalTable::LoadFromRecord(const PhysicalTableRow& row) {
  SetID(row.id);
  alias_ = row.alias;
  helpText_ = row.helpText;
  location_ = LocationInfo(row.fileName, row.relativeLocation, row.absoluteLocation);
  driverDllName_ = row.driverDllName;
  fileType_ = row.fileType;
  recordLength_ = row.recordLength;
  declaredFieldCount_ = row.fieldCount;
  declaredIndexCount_ = row.indexCount;
  return LoadKindColumns(row);
}

bool PhysicalTable::EnsureLoaded() {
  const bool complete =
      GetFieldCount() >= declaredFieldCount_ && GetIndexCount() >= declaredIndexCount_;
  if (!complete && !LoadMissingMembers()) return false;
  ++loadCount_;
  return true;
}

bool PhysicalTable::LoadMissingMembers() {
  // The metadata service adds nothing to a file table. An SQL table has only the member files.
  if (IsFileKind() && owner_.GetDictionary().GetMetadataService()) return true;

  const CWaitCursor wait;
  DictionaryTables& tables = owner_.GetDictionary().GetTables();
  const ScopedFieldTables open(tables);
  return open && LoadFields(tables) && LoadIndexes(tables);
}

// What an earlier, failed load has read is passed over: dictionary fields may point at it.
bool PhysicalTable::LoadFields(DictionaryTables& tables) {
  MemberWalk members(tables.ptf, GetID());
  while (GetFieldCount() < declaredFieldCount_) {
    const std::optional<ObjectId> id = members.Next();
    if (!id) return false;
    if (FindFieldById(*id)) continue;

    const std::optional<PhysicalFieldRow> row = tables.pfd.Find(*id);
    if (!row || row->id != *id) return false;
    auto field = std::make_unique<PhysicalField>(*this, kPendingObjectId);
    field->LoadFromRecord(*row);
    AdaptToDriver(*field);
    AddField(std::move(field));
  }
  return true;
}

bool PhysicalTable::LoadIndexes(DictionaryTables& tables) {
  MemberWalk members(tables.ptx, GetID());
  while (GetIndexCount() < declaredIndexCount_) {
    const std::optional<ObjectId> id = members.Next();
    if (!id) return false;
    if (FindIndexById(*id)) continue;

    const std::optional<PhysicalIndexRow> row = tables.qxx.Find(*id);
    if (!row || row->id != *id) return false;
    auto index = std::make_unique<PhysicalIndex>(*this, kPendingObjectId);
    if (!index->LoadFromRecord(*row, tables.pxf)) return false;
    AddIndex(std::move(index));
  }
  return true;
}

}  // namespace tsdb
