#include "query/joins/order_links.h"

#include <algorithm>
#include <new>
#include <optional>

#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"
#include "query/joins/engine_links.h"

namespace tsdb {
namespace {

// All that planning needs of a link, read from the engine once.
struct OLLink {
  qe::ILink* link = nullptr;
  KStringW from;
  KStringW to;
  bool isInner = false;
  bool isEquality = false;
};

using OLLinkList = std::vector<const OLLink*>;
using Position = OLLinkList::const_iterator;

// What the engine is asked about each link. An answer that cannot matter must not fail the plan.
struct Questions {
  bool tables;
  bool kind;
  bool comparison;
};

Questions QuestionsFor(std::size_t linkCount, JoinPreferences preferences) {
  const bool several = linkCount > 1;
  const bool ranksWithinLevel = preferences.sortByLevel && preferences.innerJoinsFirst;
  return {.tables = several || preferences.sortByLevel,
          .kind = several || preferences.sortByJoinType || ranksWithinLevel,
          .comparison = ranksWithinLevel};
}

HRESULT ReadLink(qe::ILink& link, Questions ask, OLLink& read) {
  auto kind = qe::JoinKind::kInner;
  auto comparison = qe::Comparison::kEqual;
  HRESULT result = ask.tables ? GetLinkTableNames(&link, read.from, read.to) : S_OK;
  if (SUCCEEDED(result) && ask.kind) result = link.GetJoinKind(&kind);
  if (SUCCEEDED(result) && ask.comparison) result = link.GetComparison(&comparison);
  read.link = &link;
  read.isInner = kind == qe::JoinKind::kInner;
  read.isEquality = comparison == qe::Comparison::kEqual;
  return result;
}

// Where `link` goes among those already placed; nowhere yet when it continues none of them.
std::optional<Position> FindPlace(const OLLinkList& placed, const OLLink& link, bool innerFirst) {
  const Position end = placed.end();
  const auto first = [&](auto matches) { return std::find_if(placed.begin(), end, matches); };

  const auto samePair = [&](const OLLink* o) { return o->from == link.from && o->to == link.to; };
  if (const Position match = first(samePair); match != end) {
    return std::find_if_not(match, end, samePair);
  }

  const auto sameFrom = [&](const OLLink* o) { return o->from == link.from; };
  if (const Position match = first(sameFrom); match != end) {
    const Position groupEnd = std::find_if_not(match, end, sameFrom);
    if (!innerFirst || !link.isInner) return groupEnd;
    return std::find_if(match, groupEnd, [](const OLLink* o) { return !o->isInner; });
  }

  const auto reachesIt = [&](const OLLink* o) { return o->to == link.from; };
  if (const Position match = first(reachesIt); match != end) {
    return std::find_if(match, end, [&](const OLLink* o) { return o->from != (*match)->from; });
  }

  const auto reachedByIt = [&](const OLLink* o) { return o->from == link.to; };
  if (const Position match = first(reachedByIt); match != end) return match;
  return std::nullopt;
}

// Answers the pending link that follows.
Position MoveLinkToOrdered(OLLinkList& placed, OLLinkList& pending, Position place, Position link) {
  placed.insert(place, *link);
  return pending.erase(link);
}

OLLinkList OrderByConnection(OLLinkList pending, bool innerFirst) {
  OLLinkList placed;
  bool changed = false;
  while (!pending.empty()) {
    // When nothing attaches, the next link starts a group of its own, at the front.
    if (!changed) MoveLinkToOrdered(placed, pending, placed.begin(), pending.begin());
    changed = false;
    for (Position link = pending.begin(); link != pending.end();) {
      if (const auto place = FindPlace(placed, **link, innerFirst)) {
        link = MoveLinkToOrdered(placed, pending, *place, link);
        changed = true;
      } else {
        ++link;
      }
    }
  }
  return placed;
}

// The inner links keep the order of the input, the others that of the plan.
OLLinkList SortByJoinType(OLLinkList input, OLLinkList placed, bool innerFirst) {
  std::erase_if(input, [](const OLLink* link) { return !link->isInner; });
  std::erase_if(placed, [](const OLLink* link) { return link->isInner; });
  placed.insert(innerFirst ? placed.begin() : placed.end(), input.begin(), input.end());
  return placed;
}

// Among the last links from its table: inner equalities come first, then the other inner links.
Position FindPlaceInLevel(const OLLinkList& result, const OLLink& link, bool innerFirst) {
  if (!innerFirst || !link.isInner) return result.end();
  const auto staysBefore = [&](const OLLink* o) {
    return o->from != link.from || (o->isInner && (!link.isEquality || o->isEquality));
  };
  return std::find_if(result.rbegin(), result.rend(), staysBefore).base();
}

// Breadth first: all links from a table, then all from each table that those reach.
OLLinkList SortByLevel(OLLinkList remaining, bool innerFirst) {
  OLLinkList result;
  const auto takeLinksFrom = [&](const KStringW& table) {
    for (Position link = remaining.begin(); link != remaining.end();) {
      if ((*link)->from == table) {
        const Position place = FindPlaceInLevel(result, **link, innerFirst);
        link = MoveLinkToOrdered(result, remaining, place, link);
      } else {
        ++link;
      }
    }
  };
  while (!remaining.empty()) {
    std::size_t cursor = result.size();
    takeLinksFrom(remaining.front()->from);
    for (; cursor < result.size(); ++cursor) takeLinksFrom(result[cursor]->to);
  }
  return result;
}

OLLinkList Plan(const std::vector<OLLink>& links, JoinPreferences preferences) {
  OLLinkList input;
  for (const OLLink& link : links) input.push_back(&link);

  const bool innerFirst = preferences.innerJoinsFirst;
  OLLinkList placed = OrderByConnection(input, innerFirst);
  if (preferences.sortByJoinType) return SortByJoinType(input, std::move(placed), innerFirst);
  if (preferences.sortByLevel) return SortByLevel(std::move(placed), innerFirst);
  return placed;
}

}  // namespace

HRESULT OrderLinks(std::span<const ComPtr<qe::ILink>> links,
                   std::vector<ComPtr<qe::ILink>>& ordered, JoinPreferences preferences) try {
  if (preferences.sortByJoinType && preferences.sortByLevel) return S_FALSE;

  const Questions questions = QuestionsFor(links.size(), preferences);
  std::vector<OLLink> read;
  for (const ComPtr<qe::ILink>& link : links) {
    if (!link) continue;
    const HRESULT result = ReadLink(*link, questions, read.emplace_back());
    if (FAILED(result)) return result;
  }
  if (preferences.sortByLevel && read.size() != links.size()) return S_FALSE;

  const OLLinkList plan = Plan(read, preferences);
  ordered.reserve(ordered.size() + plan.size());
  for (const OLLink* link : plan) ordered.emplace_back(link->link);
  return S_OK;
} catch (const std::bad_alloc&) {
  return CKError::kOutOfMemory;
}

}  // namespace tsdb
