// How a link gets its from-fields and to-indexes, and its stored forms.
#include <utility>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dict_table_link.h"
#include "dictionary/model/dict_view.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/model/phys_view_field_manager.h"
#include "dictionary/physical/physical_table.h"
#include "dictionary/storage/dictionary_tables.h"
#include "dictionary/storage/member_walk.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {
namespace {

// The stream record has this many slots for from-fields, and as many for to-indexes.
constexpr std::size_t kSlotCount = 10;

// Stands in the stream for a table that has no physical table. No physical table has this id.
constexpr ObjectId kNoPhysicalTable = 2;

// The stream record: every table, field and index in it is a physical one.
struct LinkRecord {
  ObjectId id = 0;
  ObjectId fromTableId = 0;
  ObjectId toTableId = 0;
  std::vector<ObjectId> fromFieldIds;  // 0 for a formula field
  std::vector<ObjectId> toIndexIds;
  LinkOptions options;
};

// The order of reads must mirror the writes in Encode: three ids, ten from-field slots, ten
// to-index slots, both counts, then the options.
std::optional<LinkRecord> Decode(ByteSpan bytes) {
  ByteReader in(bytes);
  LinkRecord record;
  record.id = in.I32();
  record.fromTableId = in.I32();
  record.toTableId = in.I32();
  for (std::vector<ObjectId>* ids : {&record.fromFieldIds, &record.toIndexIds}) {
    while (ids->size() < kSlotCount) ids->push_back(in.I32());
  }
  for (std::vector<ObjectId>* ids : {&record.fromFieldIds, &record.toIndexIds}) {
    const std::size_t count = in.U16();
    // A larger count would make resize add ids of 0 that were never stored. A count of 3 keeps the
    // first three slots of ten.
    if (count > kSlotCount) return std::nullopt;
    ids->resize(count);
  }
  record.options.lookupType = in.I16();
  record.options.partMatch = in.I16();
  record.options.joinType = in.Enum16<DictJoinType>();
  // Failed reads are noticed only here, so the limit on the counts above has to hold for whatever
  // value such a read gives.
  if (!in.ok()) return std::nullopt;
  return record;
}

// Nothing when a list does not fit: cutting it would change the join.
std::optional<std::vector<std::uint8_t>> Encode(const LinkRecord& record) {
  ByteWriter out;
  out.I32(record.id).I32(record.fromTableId).I32(record.toTableId);
  for (const std::vector<ObjectId>* ids : {&record.fromFieldIds, &record.toIndexIds}) {
    if (ids->size() > kSlotCount) return std::nullopt;
    // Unused slots are written as 0. As 0 also marks a formula field inside the list, only the
    // count written below tells the two apart: ids 12, 0, 15 with count 3 are three fields.
    for (std::size_t i = 0; i < kSlotCount; ++i) out.I32(i < ids->size() ? (*ids)[i] : 0);
  }
  out.U16(static_cast<std::uint16_t>(record.fromFieldIds.size()));
  out.U16(static_cast<std::uint16_t>(record.toIndexIds.size()));
  out.I16(record.options.lookupType).I16(record.options.partMatch).Enum16(record.options.joinType);
  return out.Take();
}

ObjectId StoredIdOf(const PhysicalTable* table) {
  return table ? table->GetID() : kNoPhysicalTable;
}

}  // namespace

// The open count rises last, so a failed Open needs no matching Close.
bool DictTableLink::Open() {
  if (!fromTable_ || !toTable_) return false;

  // Saving leaves a table that cannot be relocated closed, unless a link needs it.
  for (DictTable* table : {fromTable_, toTable_}) {
    const PhysicalTable* physicalTable = table->GetPhysicalTable();
    // The temporary closes the table again at once, but DictTable::Close only lowers a count, so
    // the fields it loaded remain. This runs on each Open, even when the link's own lists are
    // loaded.
    if (physicalTable && !physicalTable->CanRelocate() && !ScopedOpen(*table)) return false;
  }

  if (!IsLoaded() && !LoadLists()) return false;
  ++openCount_;
  return true;
}

// Stays at 0 when called too often, and keeps the lists loaded.
std::size_t DictTableLink::Close() { return openCount_ > 0 ? --openCount_ : 0; }

bool DictTableLink::LoadLists() {
  // The from-table has to be open before the rows are resolved, since physical field ids are
  // looked up among its fields.
  const ScopedOpen fromOpen(*fromTable_);
  if (!fromOpen) return false;
  const ScopedOpen toOpen(*toTable_);
  if (!toOpen) return false;

  // Work goes on in copies, so a failure leaves lists and counts as they were and a later Open can
  // try again. Entries added earlier stay in front: one of them and two stored rows that are found
  // give three.
  FieldList fields = fromFields_;
  IndexList indexes = toIndexes_;
  if (view_.GetDictionary().GetMetadataService()) {
    if (!LoadFromFieldsFromService(fields) || !LoadToIndexesFromService(indexes)) return false;
  } else {
    const ScopedFieldTables tablesOpen(view_.GetDictionary().GetTables());
    if (!tablesOpen || !LoadFromFields(fields) || !LoadToIndexes(indexes)) return false;
  }

  fromFields_ = std::move(fields);
  toIndexes_ = std::move(indexes);
  // Set to 0 even if some rows were not found; otherwise each Open would read the rows again and
  // append them twice.
  unreadFromFields_ = unreadToIndexes_ = 0;
  return true;
}

// Here and below, a field or index that is not found is left out.
bool DictTableLink::LoadFromFields(FieldList& fields) const {
  std::vector<LinkFieldRow> rows;
  if (!ReadMemberRows(view_.GetDictionary().GetTables().lfd, GetID(), unreadFromFields_, rows)) {
    return false;
  }
  const PhysViewFieldManager& manager = view_.GetFieldManager();
  for (const LinkFieldRow& row : rows) {
    // A physical id of 0 marks a formula field, which is found by name instead.
    if (row.physicalFieldId != 0) {
      DictField* field = fromTable_->FindFieldByPhysicalId(row.physicalFieldId);
      if (field) fields.push_back(field);
    } else if (DictFormulaField* formula = manager.FindFormula(row.formulaName)) {
      // Unlike a formula that is not found, a missing formula interface fails the whole load.
      if (!manager.GetFormulaInterface()) return false;
      formula->Compile();  // for its type and length; the link stands even if it fails
      fields.push_back(formula);
    }
  }
  return true;
}

bool DictTableLink::LoadToIndexes(IndexList& indexes) const {
  std::vector<MemberRow> rows;
  if (!ReadMemberRows(view_.GetDictionary().GetTables().ldx, GetID(), unreadToIndexes_, rows)) {
    return false;
  }
  // A to-table bound to no physical table resolves no row, yet the load succeeds.
  const PhysicalTable* table = GetToPhysicalTable();
  for (const MemberRow& row : rows) {
    PhysicalIndex* index = table ? table->FindIndexById(row.memberId) : nullptr;
    if (index) indexes.push_back(index);
  }
  return true;
}

void DictTableLink::LoadFromRecord(const LinkRow& row) {
  SetID(row.id);
  SetHelpText(row.helpText);

  // A link that starts at no physical table starts at formula fields.
  PhysViewFieldManager& manager = view_.GetFieldManager();
  fromTable_ = manager.FindViewTableByPhysicalId(row.fromPhysicalTableId);
  if (!fromTable_) fromTable_ = &manager.GetFormulaTable();
  // There is no fallback on this side: without a to-table, Open fails.
  toTable_ = manager.FindViewTableByPhysicalId(row.toPhysicalTableId);

  options_ = {static_cast<std::int16_t>(row.lookupType),
              static_cast<std::int16_t>(row.partialMatch), static_cast<DictJoinType>(row.joinType)};
  // Only the counts are taken here. They make the link count as unloaded until Open reads the
  // rows; if both are 0, there is nothing to load.
  unreadFromFields_ = row.fromFieldCount;
  unreadToIndexes_ = row.toIndexCount;
}

bool DictTableLink::LoadFromStream(TLVDescriptor& stream) {
  std::vector<std::uint8_t> bytes;
  KStringW helpText;
  if (!ReadRecord(stream, StreamTag::kLink, bytes) ||
      !ReadText(stream, StreamTag::kLinkHelp, helpText)) {
    return false;
  }
  const std::optional<LinkRecord> record = Decode(bytes);
  // Both stream records have been read and decoded by now, so a failure up to here leaves the link
  // unchanged.
  if (!record) return false;

  SetID(record->id);
  SetHelpText(helpText);
  options_ = record->options;

  const PhysViewFieldManager& manager = view_.GetFieldManager();
  DictTable* from = manager.FindViewTableByPhysicalId(record->fromTableId);
  DictTable* to = manager.FindViewTableByPhysicalId(record->toTableId);
  // Answers true so that the caller can go on with the stream. The tables are assigned only when
  // both are found, never one alone.
  if (!from || !to) return true;

  fromTable_ = from;
  toTable_ = to;
  for (const ObjectId id : record->fromFieldIds) {
    // An id of 0 adds nothing, so stored ids 12, 0, 15 give at most two from-fields.
    if (DictField* field = id != 0 ? from->FindFieldByPhysicalId(id) : nullptr) {
      AddFromField(*field);
    }
  }
  for (const ObjectId id : record->toIndexIds) {
    if (PhysicalIndex* index = to->GetPhysicalTable()->FindIndexById(id)) AddToIndex(*index);
  }
  return true;
}

bool DictTableLink::SaveToStream(TLVDescriptor& stream) {
  // Opened to have the lists loaded. The result is not tested, and a link that does not open is
  // written with the lists it has.
  const ScopedOpen open(*this);

  LinkRecord record;
  record.id = GetID();
  record.fromTableId = StoredIdOf(GetFromPhysicalTable());
  record.toTableId = StoredIdOf(GetToPhysicalTable());
  for (DictField* field : fromFields_) {
    const PhysicalField* column = PhysicalFieldOf(*field);
    // The 0 holds the field's place, so later fields keep their positions and the count includes
    // it.
    record.fromFieldIds.push_back(column ? column->GetID() : 0);
  }
  for (const PhysicalIndex* index : toIndexes_) record.toIndexIds.push_back(index->GetID());
  record.options = options_;

  const std::optional<std::vector<std::uint8_t>> bytes = Encode(record);
  // Encoding comes before the first write, so a list that is too long puts nothing into the
  // stream.
  return bytes && WriteRecord(stream, StreamTag::kLink, *bytes) &&
         WriteText(stream, StreamTag::kLinkHelp, GetHelpText());
}

}  // namespace tsdb
