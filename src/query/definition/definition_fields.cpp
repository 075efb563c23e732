/*
 * Saves the loaded fields of a dictionary view, or the field holders that stand in for them, and
 * reads them back as holders. A save takes two steps that must keep their order:
 * CountDefinitionFields opens the tables and gives the number stored ahead of the fields, then
 * WriteDefinitionFields writes what is loaded without opening tables itself. On the way back,
 * ReadDefinitionFields fills the Database with holders and then tries the dictionary's copy, whose
 * view replaces them.
 */
#include "query/definition/definition_fields.h"

#include <algorithm>
#include <limits>

#include "dictionary/model/dict_view.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "query/database/database.h"
#include "query/definition/record_reader.h"
#include "query/definition/record_writer.h"

namespace tsdb {
namespace {

// Two 32-bit ids and four 16-bit values: 2 * 4 + 4 * 2 = 16 bytes. It has to match what
// WriteDefinitionField puts in the record.
constexpr std::size_t kFieldRecordSize = 16;

SavedField Describe(const DictTable& table, const DictField& field) {
  // A text formula can be longer than the record can say.
  constexpr std::uint32_t kMaxLength = std::numeric_limits<std::uint16_t>::max();
  // The length is clamped before the cast: 70000 is stored as 65535, where the cast alone would
  // wrap it to 4464.
  return {.tableId = table.GetID(),
          .fieldId = field.GetID(),
          .qualifiedName = field.GetFullName(),
          .sourceName = field.GetPhysicalName(),
          .valueType = field.GetValueType(),
          .length = static_cast<std::uint16_t>(std::min(field.GetLength(), kMaxLength)),
          .fileType = field.GetFileType(),
          .isFormula = field.IsFormulaField()};
}

std::size_t CountLoadedFields(const DictView& view) {
  std::size_t count = 0;
  for (const auto& table : view.GetTableList()) count += table->GetFieldCount();
  return count;
}

Status WriteViewFields(TLVDescriptor& stream, const DictView& view) {
  for (const auto& table : view.GetTableList()) {
    for (const auto& field : table->GetFields()) {
      const Status status = WriteDefinitionField(stream, Describe(*table, *field));
      if (status != kOk) return status;
    }
  }
  return kOk;
}

Status WriteHeldFields(TLVDescriptor& stream, const Database::FieldHolderList& holders) {
  for (const auto& holder : holders) {
    const Status status = WriteDefinitionField(stream, holder->GetSavedField());
    if (status != kOk) return status;
  }
  return kOk;
}

}  // namespace

std::size_t CountDefinitionFields(const Database& database) {
  const DictView* view = database.GetDictionaryView();
  // Without a view WriteDefinitionFields writes the holders, so they are what has to be counted.
  if (!view) return database.GetFieldHolderCount();

  // A table's formulas can load other tables, so nothing is counted before all have been tried.
  for (const auto& table : view->GetTableList()) {
    // A table that does not open is passed over, not reported. The count below runs after the
    // tables are closed again, so it relies on their fields staying loaded.
    if (table->Open()) table->Close();
  }
  return CountLoadedFields(*view);
}

Status WriteDefinitionFields(TLVDescriptor& stream, Database& database) {
  const DictView* view = database.GetDictionaryView();
  if (!view) return WriteHeldFields(stream, database.GetFieldHolderList());

  // Taken before the first record goes out, to be compared once the copy is made: 40 fields here
  // and 47 afterwards make the save fail.
  const std::size_t written = CountLoadedFields(*view);
  if (const Status status = WriteViewFields(stream, *view)) return status;
  if (const Status status = database.EmbedDictionary(stream)) return status;

  // A table that opened only now is sound, and the fields that were written lack its own.
  return CountLoadedFields(*view) == written ? kOk : CKError::kFailure;
}

Status WriteDefinitionField(TLVDescriptor& stream, const SavedField& field) {
  ByteWriter record;
  record.I32(field.tableId).I32(field.fieldId).Enum16(field.valueType);
  record.U16(field.length).U16(field.fileType).U16(field.isFormula.stored());

  RecordWriter out(stream);
  // The qualified name goes first because ReadDefinitionField tells by its tag whether another
  // field follows.
  out.Text(DefinitionTag::kQualifiedName, field.qualifiedName);
  out.Bytes(DefinitionTag::kField, record.bytes());
  out.Text(DefinitionTag::kSourceName, field.sourceName);
  return out.status();
}

Status ReadDefinitionFields(TLVDescriptor& stream, Database& database, std::size_t count) {
  Status fieldsStatus = kOk;
  // Fewer fields than announced are no error: with a count of 5 and three stored fields, the
  // fourth call clears `found` and the loop ends with kOk.
  for (bool found = true; count > 0 && found && fieldsStatus == kOk; --count) {
    fieldsStatus = ReadDefinitionField(stream, database, found);
  }

  bool hasCopy = false;
  // Tried even after a field has failed, since a copy that loads makes the fields unnecessary.
  const Status copyStatus = database.LoadEmbeddedDictionary(stream, hasCopy);
  database.SetHasEmbeddedDictionary(hasCopy);
  if (hasCopy && copyStatus == kOk) {
    // The copy's view supplies the fields from here on, so an earlier failure among the stored
    // ones is dropped along with the holders.
    database.RemoveAllFieldHolders();
    return kOk;
  }
  // The fields' failure came first and wins over the copy's. When no copy follows, copyStatus is
  // kOk and the fields alone decide.
  return fieldsStatus != kOk ? fieldsStatus : copyStatus;
}

Status ReadDefinitionField(TLVDescriptor& stream, Database& database, bool& found) {
  RecordReader in(stream);
  found = in.NextIs(DefinitionTag::kQualifiedName);
  if (!found) return kOk;

  SavedField field;
  field.qualifiedName = QECopyString(in.Text(DefinitionTag::kQualifiedName));
  const TLVElement element = in.Fixed(DefinitionTag::kField, kFieldRecordSize);
  field.sourceName = QECopyString(in.Text(DefinitionTag::kSourceName));
  // Checked before the record is parsed, so that a field with a missing or failed record adds no
  // holder.
  if (!in.ok()) return in.status();

  ByteReader record(element.value());
  field.tableId = record.I32();
  field.fieldId = record.I32();
  field.valueType = record.Enum16<DbValueType>();
  field.length = record.U16();
  field.fileType = record.U16();
  field.isFormula = StoredFlag::FromStored(record.U16());
  database.AddFieldHolder(std::make_unique<DictFieldHolder>(std::move(field)));
  return kOk;
}

}  // namespace tsdb
