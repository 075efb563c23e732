/*
 * Changes a link in place and tells the caller whether anything became different, mostly by
 * exchanging a value and comparing it with the old one. Setting a table leaves the from-fields and
 * the index numbers as they were, so QEAdjustLinkIndexForm has to follow when the link may have
 * moved onto or off a common server. Setting a lookup kind can leave a link of that kind alone, so
 * QENormalizeLookupKinds follows it and may change other links of the same table.
 */
#include "query/catalogue/link_editing.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/messages/query_messages.h"
#include "query/catalogue/table_list.h"

namespace tsdb {
namespace {

template <typename Value>
bool Change(Value& stored, Value value) {
  return std::exchange(stored, value) != value;
}

// How many of the names the index's key fields spell; 0 when they are not how the names begin,
// and none at all when a key number lies past the fields.
std::optional<std::size_t> CountSpelledNames(const QEIndexRecord& index, const QEFieldArray& fields,
                                             std::span<const KStringW> names) {
  const auto pastTheFields = [&fields](std::uint16_t number) { return number >= fields.size(); };
  // All the numbers are checked before any name is compared, so a bad one is reported even when an
  // earlier key would not have matched.
  if (std::any_of(index.keyFields.begin(), index.keyFields.end(), pastTheFields)) {
    return std::nullopt;
  }

  std::size_t count = 0;
  for (const std::uint16_t number : index.keyFields) {
    const QEFieldRecord* field = QEGetFieldAt(fields, number);
    if (!field) continue;
    // The size test must come first, as it guards `names[count]`. An index with more keys than
    // names left spells nothing: for names A, B, the keys A, B, C give 0 and the key A gives 1.
    if (count == names.size() || !QENameMatches(field->name, names[count], NameMatch::kExact)) {
      return 0;
    }
    ++count;
  }
  return count;
}

// Of the links that leave the table and are of the kind `from`, the n-th, counting from 1.
void SetNthKind(QELinkList& links, const QETableRecord* table, std::size_t n, QELookupKind from,
                QELookupKind to) {
  for (const auto& link : links) {
    // `n` goes down only at a link that matches, because the tests before it stop the expression.
    // It must start at 1 or more.
    if (link->fromTable == table && link->lookupKind == from && --n == 0) {
      link->lookupKind = to;
      return;
    }
  }
}

}  // namespace

bool QESetLinkTable(QELinkRecord& link, LinkSide side, const QETableRecord* table) {
  return Change(side == LinkSide::kFrom ? link.fromTable : link.toTable, table);
}

bool QESetLinkTableByAlias(QELinkRecord& link, LinkSide side, const QETableList& tables,
                           std::u16string_view alias) {
  return QESetLinkTable(link, side, QEFindTableByAlias(tables, alias));
}

bool QEClearLinkTable(QELinkRecord& link, LinkSide side) {
  return QESetLinkTable(link, side, nullptr);
}

// The elements are destroyed, so a pointer that QEPickLinkField gave out must not be used
// afterwards.
bool QEClearLinkFields(QELinkRecord& link) { return !std::exchange(link.fromFields, {}).empty(); }

bool QEPickLinkField(const QELinkRecord& link, std::size_t position, const QELinkField*& picked) {
  return Change(picked, QEGetNthLinkField(link.fromFields, position));
}

bool QESetLinkJoinType(QELinkRecord& link, std::uint16_t joinType) {
  return Change(link.joinType, joinType);
}

bool QESetLinkLookupKind(QELinkRecord& link, QELookupKind kind) {
  return Change(link.lookupKind, kind);
}

bool QESetLinkOption(QELinkRecord& link, std::uint16_t option) {
  return Change(link.option, option);
}

bool QEResetJoinType(QELinkRecord& link) { return QESetLinkJoinType(link, kDefaultJoinType); }

bool QEResetLookupKind(QELinkRecord& link) {
  return QESetLinkLookupKind(link, QELookupKind::kParallel);
}

bool QESetLinkSingleIndex(QELinkRecord& link, std::uint16_t number) {
  // Done on its own line so that the number is stored in any case; joined by `||`, a change of the
  // flag would skip it. The list is left alone, and while it has entries QELinkIndexSpec::Used
  // answers those instead.
  const bool becameIndexed = Change(link.index.indexed, true);
  return Change(link.index.number, number) || becameIndexed;
}

bool QEClearLinkIndexes(QELinkRecord& link) {
  return std::exchange(link.index, {}).indexed || QELinkOnSameServer(link);
}

void QEAddLinkIndex(QELinkRecord& link, std::uint16_t number) { link.index.list.push_back(number); }

Status QERemoveLinkIndexAt(QELinkRecord& link, std::size_t position) {
  std::vector<std::uint16_t>& list = link.index.list;
  if (list.empty()) return CKError::kFailure;
  if (position >= list.size()) return QueryError::kDatabaseError;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
  return kOk;
}

Status QEChooseLinkIndexes(QELinkRecord& link, std::span<const KStringW> fieldNames) {
  link.index.list.clear();
  if (!link.toTable) return CKError::kFailure;

  const QETableRecord& table = *link.toTable;
  // Goes over the indexes again as long as the last round used up names, since an index passed
  // over early may fit what is left. For names A, B, C and the indexes 0 (C) and 1 (A, B), round
  // one takes 1, round two takes 0, and the list is 1, 0. Names that no index spells remain, and
  // the answer is still kOk.
  for (std::size_t namesBefore = 0; namesBefore != fieldNames.size();) {
    namesBefore = fieldNames.size();
    for (std::size_t i = 0; i < table.indexes.size(); ++i) {
      const std::optional<std::size_t> spelled =
          CountSpelledNames(table.indexes[i], table.fields, fieldNames);
      if (!spelled) {
        // Indexes chosen before the bad one was met must not survive the failure.
        link.index.list.clear();
        return QueryError::kDatabaseError;
      }
      if (*spelled > 0) QEAddLinkIndex(link, static_cast<std::uint16_t>(i));
      fieldNames = fieldNames.subspan(*spelled);
    }
  }
  if (!link.index.list.empty()) link.index.indexed = true;
  return kOk;
}

void QEAdjustLinkIndexForm(QELinkRecord& link) {
  QELinkIndexSpec& index = link.index;
  const bool onServer = QELinkOnSameServer(link);
  // The number becomes the first entry of the list, or the list's first entry becomes the number
  // and the others are dropped: 4, 1 leaves 4. A second call finds the form already right and does
  // nothing.
  if (onServer && index.list.empty()) {
    QEAddLinkIndex(link, index.number);
    index.indexed = false;
    QEResetJoinType(link);
    QEResetLookupKind(link);
  } else if (!onServer && !index.list.empty()) {
    index = {true, index.list.front(), {}};
    QEResetJoinType(link);
  }
}

bool QENormalizeLookupKinds(const QELinkRecord& link, QELinkList& links) {
  using enum QELookupKind;
  const QETableRecord* table = link.fromTable;
  const QELookupKind kind = link.lookupKind;
  LinkCounts counts = QECountLinksFromTableByKind(links, table);
  if (counts.total < 2) return false;

  const bool loneProduct = counts.product == 1;
  if (loneProduct) {
    if (kind != kProduct) {
      // The product link left over from before takes the kind of `link`.
      SetNthKind(links, table, 1, kProduct, kind);
    } else if (counts.parallel > 0) {
      // The last parallel link becomes the partner.
      SetNthKind(links, table, counts.parallel, kParallel, kProduct);
    } else {
      // With one product and no parallel link the rest are series, total - 1 of them, so this
      // picks the last. For series, series, product it changes the second.
      SetNthKind(links, table, counts.total - 1, kSeries, kProduct);
    }
    // The kinds have just changed, and the parallel test below needs the new counts.
    counts = QECountLinksFromTableByKind(links, table);
  }

  if (counts.parallel != 1) return loneProduct;
  if (kind == kParallel && counts.product == 0) {
    SetNthKind(links, table, counts.total - 1, kSeries, kParallel);
  } else if (kind == kSeries) {
    SetNthKind(links, table, 1, kParallel, kSeries);
  }
  return true;
}

}  // namespace tsdb
