// How a dictionary table gets its fields, and its stored forms.
#include <utility>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dict_formula_field.h"
#include "dictionary/model/dict_table.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/storage/dictionary_tables.h"
#include "dictionary/storage/member_walk.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "platform/classlib/wait_cursor.h"

namespace tsdb {
namespace {

// Uses the stream's tags to choose the class, so rows and stream records create their fields
// through the same function.
std::unique_ptr<DictField> CreateFieldForRow(DictTable& table, const FieldRow& row) {
  return CreateFieldForTag(
      table, row.physicalFieldId != 0 ? StreamTag::kDatabaseField : StreamTag::kFormulaField);
}

}  // namespace

// Marks the table as loading, and takes back a load that is not completed.
class DictTable::LoadInProgress {
 public:
  explicit LoadInProgress(DictTable& table)
      : table_(table), expectedFieldCount_(table.expectedFieldCount_) {
    // While this is set, a nested Open of the same table succeeds without starting a second load.
    table_.loading_ = true;
  }
  LoadInProgress(const LoadInProgress&) = delete;
  LoadInProgress& operator=(const LoadInProgress&) = delete;

  ~LoadInProgress() {
    table_.loading_ = false;
    if (completed_) return;
    table_.DeleteFields();
    // Restored after the deletion, so the earlier count holds whatever the deletion does to it. If
    // it ended at 0, the next Load of a bound table would take all physical columns instead of the
    // listed fields.
    table_.expectedFieldCount_ = expectedFieldCount_;
  }

  void Complete() { completed_ = true; }

 private:
  DictTable& table_;
  std::size_t expectedFieldCount_;
  bool completed_ = false;
};

bool DictTable::Open() {
  // An Open made during the load is counted too, and its caller sees the fields added so far.
  if (!loading_ && !IsLoaded() && !Load()) return false;
  ++openCount_;
  return true;
}

void DictTable::Close() {
  // Fields stay loaded at a count of 0, so pointers to them outlive the last Close.
  if (openCount_ > 0) --openCount_;
}

bool DictTable::IsLoaded() const {
  // An expected count of 0 means loaded for an unbound table, but not for a bound one, which then
  // takes its fields from the physical table. With 3 expected and 2 present, the table is not
  // loaded.
  return fields_.size() >= expectedFieldCount_ && (!physicalTable_ || expectedFieldCount_ != 0);
}

bool DictTable::Load() {
  // Declared before the LoadInProgress and so destroyed after it: the physical table is still held
  // while a failed load is taken back. It stays empty for an unbound table.
  std::optional<ScopedLoad> physicalLoad;
  if (physicalTable_ && !physicalLoad.emplace(*physicalTable_)) return false;

  LoadInProgress load(*this);
  if (physicalTable_ && expectedFieldCount_ == 0) {
    // A bound table that lists no fields shows all those of its physical table.
    CreateFieldsFromPhysicalTable(*physicalTable_);
  } else if (!(GetDictionary()->GetMetadataService() ? LoadFieldsFromService() : LoadFields())) {
    // Returning without Complete makes LoadInProgress delete the fields added so far.
    return false;
  }
  load.Complete();
  return true;
}

bool DictTable::LoadFields() {
  const CWaitCursor waitCursor;
  DictionaryTables& tables = GetDictionary()->GetTables();
  const ScopedFieldTables open(tables);

  // The list is read whole first: a formula field can load other tables, which moves tfd.
  std::vector<MemberRow> members;
  if (!open || !ReadMemberRows(tables.tfd, GetID(), expectedFieldCount_, members)) return false;

  for (const MemberRow& member : members) {
    const std::optional<FieldRow> row = tables.fld.Find(member.memberId);
    // A listed field without a row fails the whole load, whereas a link leaves out what it cannot
    // find.
    if (!row) return false;
    std::unique_ptr<DictField> field = CreateFieldForRow(*this, *row);
    // The field joins the table only once it has loaded; until then the unique_ptr owns it and
    // frees it on failure.
    if (!field->LoadFromRecord(*row)) return false;
    AddField(std::move(field));
  }
  return true;
}

void DictTable::CreateFieldsFromPhysicalTable(const PhysicalTable& physicalTable) {
  // Gives one field per physical column, in the physical table's order.
  for (const auto& column : physicalTable.GetFieldList()) {
    AddField(std::make_unique<DictDBField>(column->GetName(), DictHelp(column->GetHelpText()), this,
                                           0, *column, kNewObjectId));
  }
}

void DictTable::BindTo(ObjectId physicalTableId) {
  // An id of 0 leaves the present binding as it is.
  if (physicalTableId == 0) return;
  physicalTable_ = GetDictionary()->GetPhysicalDictionary().FindTableById(physicalTableId);
}

// Both loaders bind last, so that the table's name does not replace the physical table's alias.
void DictTable::LoadFromRecord(const TableRow& row) {
  SetID(row.id);
  SetName(row.name);
  SetHelpText(row.helpText);
  // Only the count is set here; Load reads the fields later. LoadFromStream, by contrast, adds its
  // fields at once.
  expectedFieldCount_ = row.fieldCount;
  BindTo(row.physicalTableId);
}

bool DictTable::LoadFromStream(TLVDescriptor& stream) {
  std::vector<std::uint8_t> header;
  KStringW name;
  KStringW helpText;
  if (!ReadRecord(stream, StreamTag::kTable, header) ||
      !ReadText(stream, StreamTag::kTableName, name) ||
      !ReadText(stream, StreamTag::kTableHelp, helpText)) {
    return false;
  }

  ByteReader in(header);
  SetID(in.I32());
  const ObjectId physicalTableId = in.I32();
  const std::size_t fieldCount = in.U16();
  if (!in.ok()) return false;
  SetName(name);
  SetHelpText(helpText);

  // The count in the header is all that tells how many field records follow, so exactly that many
  // must be read before the optional block.
  for (std::size_t i = 0; i < fieldCount; ++i) {
    if (!LoadFieldFromStream(stream)) return false;
  }
  BindTo(physicalTableId);
  return SkipOptionalBlock(stream);
}

bool DictTable::LoadFieldFromStream(TLVDescriptor& stream) {
  // The tag is only peeked at, because the field's own LoadFromStream reads its record from the
  // start.
  const std::optional<StreamTag> tag = PeekTag(stream);
  std::unique_ptr<DictField> field = tag ? CreateFieldForTag(*this, *tag) : nullptr;
  if (!field || !field->LoadFromStream(stream) || !field->SkipOptionalBlock(stream)) return false;
  AddField(std::move(field));
  return true;
}

bool DictTable::SkipOptionalBlock(TLVDescriptor& stream) const {
  // Where the dictionary's version has no optional blocks, nothing is read and the answer is true.
  return !GetDictionary()->GetVersion().HasOptionalBlocks() ||
         SkipBlock(stream, StreamTag::kTableBlock);
}

std::vector<DictField*> DictTable::GetFieldsToSave() {
  std::optional<ScopedOpen<DictTable>> open;
  // A table whose physical table cannot be relocated is not opened here, so it is saved with
  // whatever fields are already loaded.
  if (!physicalTable_ || physicalTable_->CanRelocate()) open.emplace(*this);

  // Only an unbound table is cut down to selected fields, and only when selected views alone are
  // saved: five formulas with two selected give two.
  const bool all = physicalTable_ || !GetDictionary()->IsSelectedViewsOnly();
  return fields_.Filter([all](const DictField& field) { return all || field.IsSelected(); });
}

bool DictTable::SaveToStream(TLVDescriptor& stream) {
  const std::vector<DictField*> fields = GetFieldsToSave();
  ByteWriter header;
  // The 0 for an unbound table is the value that BindTo ignores on reading.
  header.I32(GetID()).I32(physicalTable_ ? physicalTable_->GetID() : 0);
  header.U16(static_cast<std::uint16_t>(fields.size()));

  // The count is tested ahead of the first write, so one that FitsRecordCount rejects never
  // reaches the stream in its narrowed form. The writes follow the order in which LoadFromStream
  // reads.
  return FitsRecordCount(fields.size()) && WriteRecord(stream, StreamTag::kTable, header.bytes()) &&
         WriteText(stream, StreamTag::kTableName, name_) &&
         WriteText(stream, StreamTag::kTableHelp, GetHelpText()) && SaveAll(fields, stream);
}

}  // namespace tsdb
