// Changing a link. What answers a bool says whether the link changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "query/catalogue/link_list.h"

namespace tsdb {

bool QESetLinkTable(QELinkRecord& link, LinkSide side, const QETableRecord* table);
// An alias that no table has leaves that side without one.
bool QESetLinkTableByAlias(QELinkRecord& link, LinkSide side, const QETableList& tables,
                           std::u16string_view alias);
bool QEClearLinkTable(QELinkRecord& link, LinkSide side);

bool QEClearLinkFields(QELinkRecord& link);
// Points `picked` at a from-field, or past the end at none. Answers whether that changed it.
bool QEPickLinkField(const QELinkRecord& link, std::size_t position, const QELinkField*& picked);

bool QESetLinkJoinType(QELinkRecord& link, std::uint16_t joinType);
bool QESetLinkLookupKind(QELinkRecord& link, QELookupKind kind);
bool QESetLinkOption(QELinkRecord& link, std::uint16_t option);
bool QEResetJoinType(QELinkRecord& link);
bool QEResetLookupKind(QELinkRecord& link);

bool QESetLinkSingleIndex(QELinkRecord& link, std::uint16_t number);
// For a link within one server this always counts as a change.
bool QEClearLinkIndexes(QELinkRecord& link);
void QEAddLinkIndex(QELinkRecord& link, std::uint16_t number);
// kFailure for an empty list, else kDatabaseError past its end.
Status QERemoveLinkIndexAt(QELinkRecord& link, std::size_t position);

// Fills the index list with indexes of the to-table whose key fields, one index after the other,
// spell as many of the names as they can. Case matters. Fails without a to-table, and with
// kDatabaseError and an empty list when a key number of an index lies past the to-table's fields.
Status QEChooseLinkIndexes(QELinkRecord& link, std::span<const KStringW> fieldNames);

// After a change of tables: gives a link within one server an index list, and any other link an
// index number. A link that changes its form returns to the default join.
void QEAdjustLinkIndexForm(QELinkRecord& link);

// Reading in parallel and reading as a product each take two links at least. After the link's
// lookup kind was set, this gives a lone link of either kind a partner or the kind of `link`.
bool QENormalizeLookupKinds(const QELinkRecord& link, QELinkList& links);

}  // namespace tsdb
