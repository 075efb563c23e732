/*
 * Writes the tables of a catalogue in the order in which the table reader asks for them. Each
 * table gives its driver text and names, a location record with the flags, the texts that those
 * flags announce, and its fields. A record moved here must be moved in the reader too, since
 * reading only searches forward. Failures are kept by the RecordWriter.
 */
#include "query/definition/table_writer.h"

#include <algorithm>

#include "foundation/bytes/byte_writer.h"
#include "query/database/db_dictionary.h"

namespace tsdb {
namespace {

constexpr std::size_t kMaxLogonTextLength = 255;

void WriteLocation(RecordWriter& out, const QETableRecord& table) {
  ByteWriter record;
  // All six values are written for each table, 12 bytes as the reader expects from letter 'M' on.
  // Each flag must agree with the condition under which its texts are written below.
  record.U16(table.options1).U16(table.options2).Bool16(table.hasAltPath).Bool16(table.isSql);
  record.Bool16(table.hasNewPath).Bool16(table.extraText.has_value());
  out.Bytes(DefinitionTag::kLocation, record.bytes());

  if (table.hasAltPath) out.Text(DefinitionTag::kAltPath, table.altPath);
  if (table.isSql) WriteDefinitionSqlLogon(out, table);
  if (table.hasNewPath) {
    out.Text(DefinitionTag::kNewPath, table.newPath);
    out.Text(DefinitionTag::kNewPathText, table.newPathText);
  }
  // Needs no flag, because from letter 'P' on the reader asks for it with each table; a missing
  // text is therefore written as an empty one.
  out.TextOrEmpty(DefinitionTag::kLocationText, table.locationText1);
  if (table.extraText) out.Text(DefinitionTag::kExtraText, table.extraText);
}

void WriteField(RecordWriter& out, const QEFieldRecord& field) {
  // A field without storage gets default values, so that the record keeps its 18 bytes. The reader
  // would pass over a shorter one.
  const QEFieldStorage storage = field.storage.value_or(QEFieldStorage());
  ByteWriter record;
  record.Enum16(field.valueType).U16(field.length).U16(field.fileType);
  record.U16(field.flag1).U16(field.flag2);
  record.U16(storage.value1).U16(storage.value2).U16(storage.storedWidth).U16(storage.value4);

  out.Text(DefinitionTag::kTableFieldName, field.name);
  out.Bytes(DefinitionTag::kTableField, record.bytes());
  if (field.alias) out.Text(DefinitionTag::kTableFieldAlias, field.alias);
}

void WriteTable(RecordWriter& out, const QETableRecord& table) {
  // One record serves two purposes, and the reader tells them apart by the isSql flag that follows
  // in the location record.
  out.Text(DefinitionTag::kDriver, table.isSql ? table.locationText : table.driverName);
  out.Text(DefinitionTag::kFileName, table.fileName);
  out.Text(DefinitionTag::kFolder, table.folder);
  out.Text(DefinitionTag::kAlias, table.alias);
  WriteLocation(out, table);
  WriteDefinitionTableFields(out, table);
}

}  // namespace

void WriteDefinitionTables(RecordWriter& out, const DBDictionary& catalogue) {
  ByteWriter record;
  record.U16(out.CheckedCount(catalogue.tables.size())).U16(catalogue.catalogueValue);
  out.Bytes(DefinitionTag::kTableCount, record.bytes());
  for (const auto& table : catalogue.tables) WriteTable(out, *table);
}

void WriteDefinitionSqlLogon(RecordWriter& out, const QETableRecord& table) {
  // An SQL table without a logon still writes four records, because the reader fails if one is
  // missing. Longer texts are cut to 255 characters and do not fail.
  const LogonStrings logon = table.logon ? table.logon->GetLogonStrings() : LogonStrings();
  out.Text(DefinitionTag::kServerType, logon.serverType.Left(kMaxLogonTextLength));
  out.Text(DefinitionTag::kServer, logon.server.Left(kMaxLogonTextLength));
  out.Text(DefinitionTag::kDatabase, logon.database.Left(kMaxLogonTextLength));
  out.Text(DefinitionTag::kUserId, logon.userId.Left(kMaxLogonTextLength));
}

void WriteDefinitionTableFields(RecordWriter& out, const QETableRecord& table) {
  const QEFieldArray& fields = table.fields;
  const auto emptySlots = std::count(fields.begin(), fields.end(), nullptr);
  // The reader takes exactly this many fields, so empty slots must not count: five slots with two
  // empty give 3. Too high a number would send it into the records of the next table.
  out.Count(DefinitionTag::kTableFieldCount, fields.size() - static_cast<std::size_t>(emptySlots));
  // The test comes before the decrement, so three slots are visited as 2, 1, 0 and an empty array
  // not at all.
  for (std::size_t i = fields.size(); i-- > 0;) {
    if (fields[i]) WriteField(out, *fields[i]);
  }
}

void WriteTableTexts(RecordWriter& out, const QEStringHandle& first, const QEStringHandle& second) {
  out.Text(DefinitionTag::kFirstTableText, first);
  out.Text(DefinitionTag::kSecondTableText, second);
}

}  // namespace tsdb
