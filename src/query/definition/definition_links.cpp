/*
 * Writes and reads the links between a catalogue's tables. Writing uses the newest record form,
 * while reading follows the DefinitionLayoutSwitches and fills in what older, shorter records
 * lack. Names are turned back into pointers to tables and fields, so the catalogue's tables and
 * their fields must be loaded before ReadDefinitionLinks runs. Failures are kept in the
 * RecordReader or RecordWriter, and the reading loops stop once it is no longer ok.
 */
#include "query/definition/definition_links.h"

#include <array>
#include <utility>

#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "foundation/messages/query_messages.h"
#include "query/catalogue/table_list.h"

namespace tsdb {
namespace {

// The number of index slots in the stored record, which are written whether used or not.
constexpr std::size_t kMaxLinkIndexes = 10;

// The record has only ever grown at its end.
struct LinkRecordSize {
  LayoutFeature since;
  std::size_t bytes;
};
// Newest first, because SizeOfLinkRecord takes the first feature that the layout has. The sizes
// add up: 4 bytes for the indexed flag and number, 6 with the lookup kind, 28 with ten index slots
// and their count (6 + 20 + 2), 30 with the join type and 32 with the option.
constexpr LinkRecordSize kLinkRecordSizes[] = {{LayoutFeature::kLinkOption, 32},
                                               {LayoutFeature::kJoinType, 30},
                                               {LayoutFeature::kLinkIndexList, 28},
                                               {LayoutFeature::kLookupKind, 6}};
constexpr std::size_t kOldestLinkRecordSize = 4;

std::size_t SizeOfLinkRecord(DefinitionLayoutSwitches layout) {
  for (const LinkRecordSize& size : kLinkRecordSizes) {
    if (layout.Has(size.since)) return size.bytes;
  }
  return kOldestLinkRecordSize;
}

// Unused slots are filled with zeros, so the list {3, 5} becomes 3, 5, eight zeros and the count
// 2. More than ten entries would be cut while the count still named them all, which is why
// WriteDefinitionLink refuses such a link beforehand.
std::vector<std::uint8_t> EncodeLinkRecord(const QELinkRecord& link) {
  const std::vector<std::uint16_t>& list = link.index.list;
  ByteWriter record;
  record.Bool16(link.index.indexed).U16(link.index.number).Enum16(link.lookupKind);
  for (std::size_t i = 0; i < kMaxLinkIndexes; ++i) record.U16(i < list.size() ? list[i] : 0);
  record.U16(static_cast<std::uint16_t>(list.size())).U16(link.joinType).U16(link.option);
  return record.Take();
}

// The count is stored behind the slots, so all ten are consumed before it is known how many
// matter. A count above ten is refused, as the copy would run past the array.
bool ParseIndexList(ByteReader& record, std::vector<std::uint16_t>& list) {
  std::array<std::uint16_t, kMaxLinkIndexes> positions{};
  for (std::uint16_t& position : positions) position = record.U16();
  const std::uint16_t count = record.U16();
  if (count > positions.size()) return false;
  list.assign(positions.begin(), positions.begin() + count);
  return true;
}

std::size_t ReadLinkCount(RecordReader& in) { return in.U16(DefinitionTag::kLinkCount); }
std::size_t ReadLinkFieldCount(RecordReader& in) { return in.U16(DefinitionTag::kLinkFieldCount); }

KStringW ReadLinkTableName(RecordReader& in) {
  return QECopyString(in.Text(DefinitionTag::kLinkTable));
}

KStringW ReadLinkFieldName(RecordReader& in) {
  return QECopyString(in.Text(DefinitionTag::kLinkField));
}

// Older layouts name a table by its file, newer ones by its alias. An unknown name fails the
// reader and gives null, which a caller must test before using the table.
const QETableRecord* ReadLinkTable(RecordReader& in, DefinitionLayoutSwitches layout,
                                   const QETableList& tables) {
  const KStringW name = ReadLinkTableName(in);
  const QETableRecord* table = layout.Has(LayoutFeature::kLinksByAlias)
                                   ? QEFindTableByAlias(tables, name)
                                   : QEFindTableByFileName(tables, name);
  if (!table) in.Fail(QueryError::kDatabaseError);
  return table;
}

QELinkFieldList ReadLinkFields(RecordReader& in, const QETableRecord& table) {
  QELinkFieldList fields;
  // An unknown field fails the reader, which ends the loop, so the list returned then is
  // incomplete.
  for (std::size_t left = ReadLinkFieldCount(in); left > 0 && in.ok(); --left) {
    const KStringW name = ReadLinkFieldName(in);
    if (const QEFieldRecord* field = QEFindTableFieldByName(table, name, NameMatch::kExact)) {
      QEAppendLinkField(fields, *field);
    } else {
      in.Fail(QueryError::kDatabaseError);
    }
  }
  return fields;
}

// Before links had index lists, one that a server joins was stored like any other.
void MakeServerLink(QELinkRecord& link) {
  // The new index is built in full before it is assigned, so the old number is still there to be
  // read: number 4 becomes the list {4}, and the flag and the number fall back to their defaults.
  link.index = {.list = {link.index.number}};
  link.joinType = kDefaultJoinType;
  link.lookupKind = QELookupKind::kParallel;
}

}  // namespace

void WriteDefinitionLinks(RecordWriter& out, const QELinkList& links) {
  out.Count(DefinitionTag::kLinkCount, links.size());
  for (const auto& link : links) WriteDefinitionLink(out, *link);
}

void WriteDefinitionLink(RecordWriter& out, const QELinkRecord& link) {
  // Tested before the link's first record goes out, so that a refused link leaves no part of
  // itself in the stream.
  if (!link.fromTable || !link.toTable || link.index.list.size() > kMaxLinkIndexes) {
    return out.Fail();
  }
  out.Text(DefinitionTag::kLinkTable, link.fromTable->alias);
  out.Count(DefinitionTag::kLinkFieldCount, link.fromFields.size());
  for (const QELinkField& field : link.fromFields) {
    out.Text(DefinitionTag::kLinkField, QEGetLinkFieldName(field));
  }
  out.Text(DefinitionTag::kLinkTable, link.toTable->alias);
  out.Bytes(DefinitionTag::kLink, EncodeLinkRecord(link));
}

void ReadDefinitionLinks(RecordReader& in, DefinitionLayoutSwitches layout,
                         DBDictionary& catalogue) {
  // Read even when the layout has no links, so that the count is consumed before returning.
  const std::size_t count = ReadLinkCount(in);
  if (!layout.Has(LayoutFeature::kLinks)) return;

  for (std::size_t i = 0; i < count && in.ok(); ++i) {
    QEAppendLink(catalogue.links, ReadDefinitionLink(in, layout, catalogue.tables)).option = 0;
  }
  // The link that failed has been appended as well, perhaps with a null table, so the whole list
  // is dropped.
  if (!in.ok()) catalogue.links.clear();
}

QELinkRecord ReadDefinitionLink(RecordReader& in, DefinitionLayoutSwitches layout,
                                const QETableList& tables) {
  QELinkRecord link;
  link.fromTable = ReadLinkTable(in, layout, tables);
  if (link.fromTable) link.fromFields = ReadLinkFields(in, *link.fromTable);
  link.toTable = ReadLinkTable(in, layout, tables);
  ReadLinkRecord(in, layout, link);

  // This needs both tables and the decoded index, so it comes last. Layouts with index lists keep
  // their links as stored.
  if (!layout.Has(LayoutFeature::kLinkIndexList) && link.index.indexed &&
      QELinkOnSameServer(link)) {
    MakeServerLink(link);
  }
  return link;
}

void ReadLinkRecord(RecordReader& in, DefinitionLayoutSwitches layout, QELinkRecord& link) {
  // The version that brought the index list also wrote records without one.
  const bool hasList = layout.Has(LayoutFeature::kLinkIndexList);
  // In such a layout a record may have 6 bytes where 28 are expected, so its length is left open
  // here and compared with `size` further down.
  const bool mayBeShort = hasList && !layout.Has(LayoutFeature::kJoinType);
  const std::size_t size = SizeOfLinkRecord(layout);
  const TLVElement element = in.Fixed(DefinitionTag::kLink, mayBeShort ? 0 : size);

  ByteReader record(element.value());
  // Initialisers in braces are evaluated from left to right, so the flag is read before the
  // number, as EncodeLinkRecord stores them.
  link.index = {.indexed = record.Bool16(), .number = record.U16()};
  // These stand for whatever a shorter record does not hold; the returns below leave them in
  // place.
  link.lookupKind = QELookupKind::kParallel;
  link.joinType = kDefaultJoinType;
  link.option = 0;
  if (!layout.Has(LayoutFeature::kLookupKind)) return;

  link.lookupKind = record.Enum16<QELookupKind>();
  // A record without its index list ends here, with an empty list and the default join type.
  if (element.size() < size) return;
  if (hasList && !ParseIndexList(record, link.index.list)) return in.Fail();

  // Without a stored join type, the number of the lookup kind serves as one.
  link.joinType = layout.Has(LayoutFeature::kJoinType)
                      ? record.U16()
                      : static_cast<std::uint16_t>(link.lookupKind);
  // Only the value 1 sets the option; another number leaves it 0.
  if (layout.Has(LayoutFeature::kLinkOption) && record.U16() == 1) link.option = 1;
}

}  // namespace tsdb
