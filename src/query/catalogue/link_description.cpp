/*
 * Builds sentences for the user from message templates, filling them with table aliases, field
 * names and key names. A part that is empty or cannot be found is replaced by a message of its
 * own, so a half-finished link can still be described. One entry point describes a single link;
 * the other walks the links that leave a table and tells their reading order. Both cut the
 * finished text to the caller's limit.
 */
#include "query/catalogue/link_description.h"

#include <algorithm>
#include <span>

#include "foundation/messages/message_box.h"
#include "foundation/messages/query_messages.h"
#include "query/catalogue/table_indexes.h"

namespace tsdb {
namespace {

constexpr std::u16string_view kEllipsis = u"...";

KStringW Message(Status id, MessageArguments arguments = {}) {
  return CKFormatMessage(id, arguments).value_or(KStringW());
}

KStringW OrMissing(const KStringW& part) {
  return part.empty() ? Message(QueryError::kLinkPartMissing) : part;
}

KStringW AliasOf(const QETableRecord* table) {
  return OrMissing(table ? QECopyString(table->alias) : KStringW());
}

// Empty items are dropped before the separator is added, so no two separators meet.
void AppendToList(KStringW& list, const QEStringHandle& item) {
  if (QETextOf(item).empty()) return;
  if (!list.empty()) list += CKFormatMessage(QueryError::kListSeparator).value_or(u", ");
  list += QETextOf(item);
}

KStringW FromFieldNames(const QELinkRecord& link) {
  KStringW names;
  for (const QELinkField& element : link.fromFields) {
    AppendToList(names, QEGetLinkFieldName(element));
  }
  return OrMissing(names);
}

KStringW KeyNames(const QELinkRecord& link) {
  KStringW names;
  for (const std::uint16_t position : link.index.Used()) {
    QEStringHandle keys;
    // An index whose names cannot be had is left out and the others are still listed; if none
    // remains, the missing-part text stands in.
    if (link.toTable && QEGetIndexKeyNamesAt(*link.toTable, position, keys) == kOk) {
      AppendToList(names, keys);
    }
  }
  return OrMissing(names);
}

std::vector<KStringW> TargetsOfKind(std::span<QELinkRecord* const> links, QELookupKind kind) {
  std::vector<KStringW> aliases;
  for (const QELinkRecord* link : links) {
    if (link->lookupKind == kind) aliases.push_back(AliasOf(link->toTable));
  }
  return aliases;
}

// The links that are read together: first the product, then those in parallel.
KStringW DescribeGroups(std::span<QELinkRecord* const> links, bool opensText) {
  KStringW text;
  const std::vector<KStringW> product = TargetsOfKind(links, QELookupKind::kProduct);
  Status id = opensText ? QueryError::kProductFirst : QueryError::kProductLater;
  // Each sentence ties a table to the one before it: A, B, C give (A, B) and (B, C). A single
  // product link therefore yields no sentence.
  for (std::size_t i = 1; i < product.size(); ++i) {
    text += Message(id, {product[i - 1], product[i]});
    id = QueryError::kProductFurther;
  }

  const std::vector<KStringW> parallel = TargetsOfKind(links, QELookupKind::kParallel);
  id = opensText ? QueryError::kParallelFirst : QueryError::kParallelLater;
  // Two product links or more have already produced text, so the parallel part must continue from
  // it, whatever `opensText` says.
  if (product.size() >= 2) id = QueryError::kParallelAfterProduct;
  for (const KStringW& alias : parallel) {
    text += Message(id, {alias});
    id = QueryError::kParallelFurther;
  }
  if (!parallel.empty()) text += Message(QueryError::kParallelEnd);
  return text;
}

}  // namespace

KStringW QEGetLinkDescription(const QELinkRecord& link, std::size_t limit) {
  const Status join =
      QELinkOnSameServer(link) ? QueryError::kLinkJoinedOnServer : QueryError::kLinkLookedUp;
  const std::optional<KStringW> text = CKFormatMessage(
      link.fromFields.size() >= 2 ? QueryError::kLinkOfFields : QueryError::kLinkOfOneField,
      {AliasOf(link.fromTable), FromFieldNames(link), AliasOf(link.toTable),
       OrMissing(Message(join)), KeyNames(link)});
  if (!text) {
    CKErrorBox(CKError::kOutOfMemory);
    return {};
  }
  // With a limit of 3 or less the dots would leave no room for text, so the text is simply cut.
  // Otherwise the dots count towards the limit: 12 characters at limit 10 become 7 and "...".
  if (text->size() <= limit || limit <= kEllipsis.size()) return text->Left(limit);
  return text->Left(limit - kEllipsis.size()) + kEllipsis;
}

KStringW QEDescribeTableLinks(const QELinkList& links, const QETableRecord& table,
                              std::size_t limit) {
  const std::vector<QELinkRecord*> leaving = QEGetLinksFromTable(links, &table);
  KStringW text;
  bool groupsDescribed = false;
  for (std::size_t i = 0; i < leaving.size(); ++i) {
    if (leaving[i]->lookupKind == QELookupKind::kSeries) {
      // A series link gets its own sentence at its place in the list.
      text += Message(i == 0 ? QueryError::kSeriesFirst : QueryError::kSeriesLater,
                      {AliasOf(leaving[i]->toTable)});
    } else if (!groupsDescribed) {
      // The first link that is not a series link speaks for all the product and parallel links,
      // wherever they stand; the flag keeps later ones from repeating them. For series, parallel,
      // series, parallel, the group comes between the two series sentences.
      text += DescribeGroups(leaving, i == 0);
      groupsDescribed = true;
    }
  }
  // Raising the limit to 2 first keeps the unsigned subtraction from wrapping: limits 0 to 2 give
  // an empty text, 10 gives 8 characters.
  return text.Left(std::max<std::size_t>(limit, 2) - 2);
}

}  // namespace tsdb
