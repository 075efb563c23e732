/*
 * Rebuilds the tables of a catalogue from their records, in older layouts too. For each table it
 * reads the names, then the location record, whose flags tell which further texts follow, and then
 * the fields. Records must be asked for in the order in which they were stored, because a search
 * does not go back and passes over what it meets. Failures gather in the RecordReader, and a table
 * that was not read whole is dropped.
 */
#include "query/definition/table_reader.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/bytes/byte_reader.h"

namespace tsdb {
namespace {

constexpr std::size_t kTableCountSize = 4;
// Nine 16-bit values: five for the field itself and four for its storage.
constexpr std::size_t kFieldRecordSize = 18;

QEStringHandle ReadTableFileName(RecordReader& in) { return in.Text(DefinitionTag::kFileName); }
QEStringHandle ReadTableFolder(RecordReader& in) { return in.Text(DefinitionTag::kFolder); }

// The links of older versions name a table by its alias up to the first point, so for them the
// rest is not the alias.
KStringW ReadTableAlias(RecordReader& in, DefinitionLayoutSwitches layout) {
  const KStringW alias = QECopyString(in.Text(DefinitionTag::kAlias));
  if (layout.Has(LayoutFeature::kWholeAlias)) return alias;
  // With letter 'S' the text "orders.old" gives the alias "orders"; from 'T' on it is kept whole.
  return alias.Left(alias.view().find(u'.'));
}

// The record has gained one 16-bit value with each of these.
std::size_t LocationRecordSize(DefinitionLayoutSwitches layout) {
  using enum LayoutFeature;
  // Starts at 1 for options2, which each layout has. Letter 'B' gives 2 bytes, 'H' gives 6, and
  // 'M' or later gives 12. The reads in ReadTableLocationRecord must match this list.
  std::size_t values = 1;
  for (const auto feature : {kFirstTableOptions, kAltPath, kSqlTables, kNewPath, kExtraText}) {
    if (layout.Has(feature)) ++values;
  }
  return values * sizeof(std::uint16_t);
}

std::size_t ReadTableFieldCount(RecordReader& in) {
  return in.U16(DefinitionTag::kTableFieldCount);
}

QEStringHandle ReadFieldNameRecord(RecordReader& in) {
  return in.Text(DefinitionTag::kTableFieldName);
}

void ReadFieldRecord(RecordReader& in, QEFieldRecord& field) {
  const TLVElement element = in.Fixed(DefinitionTag::kTableField, kFieldRecordSize);
  ByteReader record(element.value());
  field.valueType = record.Enum16<DbValueType>();
  field.length = record.U16();
  field.fileType = record.U16();
  field.flag1 = record.U16();
  field.flag2 = record.U16();
  // The braces guarantee that the four values are read from left to right. The table name must
  // already be set, as ReadTableFields does before the call.
  field.storage = {field.tableName, record.U16(), record.U16(), record.U16(), record.U16()};
}

QEStringHandle ReadFieldAlias(RecordReader& in) {
  // Looks only at the next record; a search would run on into the following fields when this one
  // has no alias.
  return in.OptionalText(DefinitionTag::kTableFieldAlias);
}

// They are stored from the last to the first.
void ReadTableFields(RecordReader& in, QETableRecord& table) {
  // The count comes from the stream, so the loop also ends at the first failure and does not add
  // empty fields up to that number.
  for (std::size_t left = ReadTableFieldCount(in); left > 0 && in.ok(); --left) {
    QEFieldRecord& field = *table.fields.emplace_back(std::make_unique<QEFieldRecord>());
    field.tableName = table.alias;
    field.name = ReadFieldNameRecord(in);
    ReadFieldRecord(in, field);
    field.alias = ReadFieldAlias(in);
  }
  std::reverse(table.fields.begin(), table.fields.end());
}

std::unique_ptr<QETableRecord> ReadTable(RecordReader& in, DefinitionLayoutSwitches layout) {
  auto table = std::make_unique<QETableRecord>();
  // What this text means is known only once the location record has set isSql, so it is held until
  // then: location text for an SQL table, driver name for another.
  QEStringHandle driver = in.Text(DefinitionTag::kDriver);
  table->fileName = ReadTableFileName(in);
  table->folder = ReadTableFolder(in);
  table->alias = ReadTableAlias(in, layout);
  ReadTableLocationRecord(in, layout, *table);
  (table->isSql ? table->locationText : table->driverName) = std::move(driver);
  ReadTableFields(in, *table);
  return table;
}

}  // namespace

void ReadDefinitionTables(RecordReader& in, DefinitionLayoutSwitches layout,
                          DBDictionary& catalogue) {
  const TLVElement element = in.Fixed(DefinitionTag::kTableCount, kTableCountSize);
  ByteReader record(element.value());
  const std::size_t count = record.U16();
  catalogue.catalogueValue = record.U16();

  for (std::size_t i = 0; i < count && in.ok(); ++i) {
    auto table = ReadTable(in, layout);
    // Tables read before a failure stay in the catalogue, so the caller has to look at the
    // reader's status and not just at the list.
    if (in.ok()) catalogue.tables.push_back(std::move(table));
  }
}

void ReadTableLocationRecord(RecordReader& in, DefinitionLayoutSwitches layout,
                             QETableRecord& table) {
  const TLVElement element = in.Fixed(DefinitionTag::kLocation, LocationRecordSize(layout));
  ByteReader record(element.value());
  // The layout is tested first, so a flag that the record lacks is false and consumes no bytes.
  const auto flag = [&](LayoutFeature feature) { return layout.Has(feature) && record.Bool16(); };
  // Stands ahead of options2 although the record gained it later, so it must be read first;
  // without it the value is 1.
  table.options1 = layout.Has(LayoutFeature::kFirstTableOptions) ? record.U16() : 1;
  table.options2 = record.U16();
  table.hasAltPath = flag(LayoutFeature::kAltPath);
  table.isSql = flag(LayoutFeature::kSqlTables);
  table.hasNewPath = flag(LayoutFeature::kNewPath);
  const bool hasExtraText = flag(LayoutFeature::kExtraText);

  if (table.hasAltPath) table.altPath = in.Text(DefinitionTag::kAltPath);
  if (table.isSql) ReadDefinitionSqlLogon(in, table.logon);
  if (table.hasNewPath) {
    table.newPath = in.Text(DefinitionTag::kNewPath);
    table.newPathText = in.Text(DefinitionTag::kNewPathText);
  }
  // Letters before 'P' have this record only beside a new path. Asking for it regardless would
  // pass over the table's fields in the search.
  if (table.hasNewPath || layout.Has(LayoutFeature::kLocationTextAlways)) {
    table.locationText1 = in.Text(DefinitionTag::kLocationText);
  }
  if (hasExtraText) table.extraText = in.Text(DefinitionTag::kExtraText);
}

void ReadDefinitionSqlLogon(RecordReader& in, std::optional<SQLServerInfo>& logon) {
  LogonTexts texts;
  texts.serverType = in.Text(DefinitionTag::kServerType);
  texts.server = in.Text(DefinitionTag::kServer);
  texts.database = in.Text(DefinitionTag::kDatabase);
  texts.userId = in.Text(DefinitionTag::kUserId);
  // Leaves the logon as it was unless all four texts were read.
  if (!in.ok()) return;

  if (logon) {
    logon->Update(texts);
  } else {
    logon.emplace(std::move(texts));
  }
}

std::array<QEStringHandle, 2> ReadTableTexts(RecordReader& in) {
  // The braces also fix the order of the two reads.
  return {in.Text(DefinitionTag::kFirstTableText), in.Text(DefinitionTag::kSecondTableText)};
}

}  // namespace tsdb
