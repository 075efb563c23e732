// A link of the catalogue: fields of one table are the key by which another is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/messages/status.h"
#include "query/catalogue/table_record.h"

namespace tsdb {

inline constexpr std::uint16_t kDefaultJoinType = 3;

// How a link is read beside the others that leave the same table. Stored as its number.
enum class QELookupKind : std::uint16_t {
  kParallel = 0,  // each table moves on by one record at a time
  kProduct = 1,   // every combination of the tables' records
  kSeries = 2,    // all of its records, while the other tables wait
};

struct QELinkField {
  const QEFieldRecord* field = nullptr;  // the from-table's
  std::uint16_t value1 = 0;
  std::uint16_t value2 = 0;
};

using QELinkFieldList = std::vector<QELinkField>;

// Which indexes of the to-table a link reads by. A file link has `indexed` and a number, and may
// repeat that in the list. A link that a server joins has only the list.
struct QELinkIndexSpec {
  // The list, or the number alone where only that is set.
  std::vector<std::uint16_t> Used() const;

  bool indexed = false;
  std::uint16_t number = 0;
  std::vector<std::uint16_t> list;
};

// The tables are null while the link is being edited, and are the catalogue's otherwise.
struct QELinkRecord {
  const QETableRecord* fromTable = nullptr;
  QELinkFieldList fromFields;  // in key order
  const QETableRecord* toTable = nullptr;
  QELinkIndexSpec index;
  std::uint16_t joinType = kDefaultJoinType;
  QELookupKind lookupKind = QELookupKind::kParallel;
  std::uint16_t option = 0;
};

enum class LinkSide { kFrom, kTo };

inline const QETableRecord* QEGetLinkTable(const QELinkRecord& link, LinkSide side) {
  return side == LinkSide::kFrom ? link.fromTable : link.toTable;
}

// False while a table is missing.
bool QELinkOnSameServer(const QELinkRecord& link);

// A field of the table on one side; null when either is missing.
QEFieldRecord* QEGetLinkSideField(const QELinkRecord& link, LinkSide side, std::size_t position);
QEFieldRecord* QEFindLinkSideFieldByName(const QELinkRecord& link, LinkSide side,
                                         std::u16string_view name, NameMatch match);

// The answer stays valid until the list changes.
QELinkField& QEAppendLinkField(QELinkFieldList& fields, const QEFieldRecord& field);
// Copies take the fields and leave the values 0.
QELinkFieldList QECopyLinkFieldList(const QELinkFieldList& fields);
void QEAppendLinkFieldListCopy(QELinkFieldList& fields, const QELinkFieldList& more);
// An element of another list is left alone.
void QERemoveLinkField(QELinkFieldList& fields, const QELinkField& element);
// Null past the end.
const QELinkField* QEGetNthLinkField(const QELinkFieldList& fields, std::size_t position);
std::optional<std::size_t> QEFindLinkFieldPosition(const QELinkFieldList& fields,
                                                   const QELinkField& element);
inline QEStringHandle QEGetLinkFieldName(const QELinkField& element) {
  return QEGetFieldName(element.field);
}

struct LinkFieldsWidth {
  std::uint32_t width = 0;  // of all the fields, as stored
  std::uint16_t firstStorageValue = 0;
};
LinkFieldsWidth QEGetLinkFieldsWidth(const QELinkFieldList& fields);

}  // namespace tsdb
