/*
 * Keeps a catalogue's links, which the list owns, while the tables they join are referred to by
 * address and belong elsewhere. Searches compare those addresses, not aliases, and run in list
 * order. That order matters to callers that take the first match or describe the links in turn.
 */
#include "query/catalogue/link_list.h"

#include <algorithm>

namespace tsdb {
namespace {

bool JoinSameTables(const QELinkRecord& a, const QELinkRecord& b) {
  // Two missing tables count as the same, so links that lack both are alike here.
  return a.fromTable == b.fromTable && a.toTable == b.toTable;
}

}  // namespace

QELinkRecord& QEAppendLink(QELinkList& links, QELinkRecord link) {
  // The link has its own allocation, so the returned reference outlives growth of the list, until
  // the link is removed.
  links.push_back(std::make_unique<QELinkRecord>(std::move(link)));
  return *links.back();
}

QELinkList QECopyLinkList(const QELinkList& links) {
  QELinkList copy;
  for (const auto& link : links) QEAppendLink(copy, *link);
  return copy;
}

void QERemoveLink(QELinkList& links, const QELinkRecord& link) {
  // `link` is usually the very object destroyed here, so its address is taken beforehand and the
  // caller must not use it afterwards.
  std::erase_if(links, [sought = &link](const auto& listed) { return listed.get() == sought; });
}

void QERemoveTableLinks(QELinkList& links, const QETableRecord& table) {
  std::erase_if(links, [&](const auto& link) {
    return link->fromTable == &table || link->toTable == &table;
  });
}

std::vector<QELinkRecord*> QEGetLinksFromTable(const QELinkList& links,
                                               const QETableRecord* table) {
  std::vector<QELinkRecord*> leaving;
  for (const auto& link : links) {
    // A null `table` selects the links without a from-table.
    if (link->fromTable == table) leaving.push_back(link.get());
  }
  return leaving;
}

LinkCounts QECountLinksFromTableByKind(const QELinkList& links, const QETableRecord* table) {
  LinkCounts counts;
  for (const auto& link : links) {
    if (link->fromTable != table) continue;
    ++counts.total;
    if (link->lookupKind == QELookupKind::kParallel) ++counts.parallel;
    if (link->lookupKind == QELookupKind::kProduct) ++counts.product;
  }
  return counts;
}

bool QEFindDuplicateLink(const QELinkList& links, const QELinkRecord& link) {
  return std::any_of(links.begin(), links.end(), [&](const auto& other) {
    // The link itself is passed over by address, so it may already be on the list.
    return other.get() != &link && JoinSameTables(*other, link);
  });
}

void QESetJoinTypeBetween(QELinkList& links, const QELinkRecord& link, std::uint16_t joinType) {
  const auto first = std::find_if(links.begin(), links.end(),
                                  [&](const auto& other) { return JoinSameTables(*other, link); });
  if (first != links.end()) (*first)->joinType = joinType;
}

}  // namespace tsdb
