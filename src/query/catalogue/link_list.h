// The links of a catalogue.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "query/catalogue/link_record.h"

namespace tsdb {

using QELinkList = std::vector<std::unique_ptr<QELinkRecord>>;

QELinkRecord& QEAppendLink(QELinkList& links, QELinkRecord link);
// The copies refer to the same tables and fields.
QELinkList QECopyLinkList(const QELinkList& links);

// A link of another list is left alone.
void QERemoveLink(QELinkList& links, const QELinkRecord& link);
// Removes the links that start or end at the table.
void QERemoveTableLinks(QELinkList& links, const QETableRecord& table);

inline std::size_t QECountLinks(const QELinkList& links) { return links.size(); }

// The links that leave a table, in order.
std::vector<QELinkRecord*> QEGetLinksFromTable(const QELinkList& links, const QETableRecord* table);

struct LinkCounts {
  std::size_t total = 0;
  std::size_t parallel = 0;
  std::size_t product = 0;
};
LinkCounts QECountLinksFromTableByKind(const QELinkList& links, const QETableRecord* table);
inline std::size_t QECountLinksFromTable(const QELinkList& links, const QETableRecord* table) {
  return QECountLinksFromTableByKind(links, table).total;
}

// Whether another link joins the same two tables in the same direction.
bool QEFindDuplicateLink(const QELinkList& links, const QELinkRecord& link);
// Gives the join type to the first link of the list that joins the same two tables.
void QESetJoinTypeBetween(QELinkList& links, const QELinkRecord& link, std::uint16_t joinType);

}  // namespace tsdb
