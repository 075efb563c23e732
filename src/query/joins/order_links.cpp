#include "query/joins/order_links.h"

#include <algorithm>
#include <new>
#include <optional>

#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"
#include "query/joins/engine_links.h"

namespace tsdb {
namespace {

// All that planning needs of a link, each read from the engine at most once. A null link keeps
// its place in the plan, so that the level sort meets it where it stands.
struct OLLink {
  qe::ILink* link = nullptr;
  KStringW from;
  KStringW to;
  bool isInner = false;
  // Asked only where the level sort ranks one inner link against another.
  mutable std::optional<bool> isEquality;
};

using OLLinkList = std::vector<const OLLink*>;
using Position = OLLinkList::const_iterator;

// What the engine is asked about each link up front. An answer that cannot matter must not fail
// the plan.
struct Questions {
  bool tables;
  bool kind;
};

Questions QuestionsFor(std::size_t linkCount, JoinPreferences preferences) {
  const bool several = linkCount > 1;
  const bool ranksWithinLevel = preferences.sortByLevel && preferences.innerJoinsFirst;
  return {.tables = several || preferences.sortByLevel,
          .kind = several || preferences.sortByJoinType || ranksWithinLevel};
}

HRESULT ReadLink(qe::ILink& link, Questions ask, OLLink& read) {
  auto kind = qe::JoinKind::kInner;
  HRESULT result = ask.tables ? GetLinkTableNames(&link, read.from, read.to) : S_OK;
  if (SUCCEEDED(result) && ask.kind) result = link.GetJoinKind(&kind);
  read.link = &link;
  read.isInner = kind == qe::JoinKind::kInner;
  return result;
}

HRESULT IsEquality(const OLLink& link, bool& equality) {
  if (!link.isEquality) {
    auto comparison = qe::Comparison::kEqual;
    if (const HRESULT result = link.link->GetComparison(&comparison); FAILED(result)) {
      return result;
    }
    link.isEquality = comparison == qe::Comparison::kEqual;
  }
  equality = *link.isEquality;
  return S_OK;
}

// Where `link` goes among those already placed; nowhere yet when it continues none of them. Null
// links match nothing and end no run.
std::optional<Position> FindPlace(const OLLinkList& placed, const OLLink& link, bool innerFirst) {
  const Position end = placed.end();
  const auto find = [&](Position from, auto matches) {
    return std::find_if(from, end, [&](const OLLink* o) { return o->link && matches(o); });
  };
  const auto runEnd = [&](Position from, auto inRun) {
    return find(from, [&](const OLLink* o) { return !inRun(o); });
  };

  const auto samePair = [&](const OLLink* o) { return o->from == link.from && o->to == link.to; };
  if (const Position match = find(placed.begin(), samePair); match != end) {
    return runEnd(match, samePair);
  }

  const auto sameFrom = [&](const OLLink* o) { return o->from == link.from; };
  if (const Position match = find(placed.begin(), sameFrom); match != end) {
    const Position groupEnd = runEnd(match, sameFrom);
    if (!innerFirst || !link.isInner) return groupEnd;
    const Position outer = find(match, [](const OLLink* o) { return !o->isInner; });
    return outer < groupEnd ? outer : groupEnd;
  }

  const auto reachesIt = [&](const OLLink* o) { return o->to == link.from; };
  if (const Position match = find(placed.begin(), reachesIt); match != end) {
    return runEnd(match, [&](const OLLink* o) { return o->from == (*match)->from; });
  }

  const auto reachedByIt = [&](const OLLink* o) { return o->from == link.to; };
  if (const Position match = find(placed.begin(), reachedByIt); match != end) return match;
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
      if (const auto place = (*link)->link ? FindPlace(placed, **link, innerFirst) : std::nullopt) {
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
// Comparisons are asked only of the inner links that the scan meets.
HRESULT FindPlaceInLevel(const OLLinkList& result, const OLLink& link, bool innerFirst,
                         Position& place) {
  place = result.end();
  if (!innerFirst || !link.isInner) return S_OK;
  auto entry = result.crbegin();
  for (; entry != result.crend() && (*entry)->from == link.from; ++entry) {
    if (!(*entry)->isInner) continue;
    bool linkIsEquality = false;
    if (const HRESULT failed = IsEquality(link, linkIsEquality); FAILED(failed)) return failed;
    if (!linkIsEquality) break;
    bool entryIsEquality = false;
    if (const HRESULT failed = IsEquality(**entry, entryIsEquality); FAILED(failed)) return failed;
    if (entryIsEquality) break;
  }
  place = entry.base();
  return S_OK;
}

// Breadth first: all links from a table, then all from each table that those reach. Answers
// S_FALSE at the first null link that it meets.
HRESULT SortByLevel(OLLinkList remaining, bool innerFirst, OLLinkList& result) {
  const auto takeLinksFrom = [&](const KStringW& table) {
    for (Position link = remaining.begin(); link != remaining.end();) {
      if (!(*link)->link) return S_FALSE;
      if ((*link)->from != table) {
        ++link;
        continue;
      }
      Position place;
      if (const HRESULT failed = FindPlaceInLevel(result, **link, innerFirst, place);
          FAILED(failed)) {
        return failed;
      }
      link = MoveLinkToOrdered(result, remaining, place, link);
    }
    return S_OK;
  };
  while (!remaining.empty()) {
    std::size_t cursor = result.size();
    HRESULT status = takeLinksFrom(remaining.front()->from);
    for (; status == S_OK && cursor < result.size(); ++cursor) {
      status = takeLinksFrom(result[cursor]->to);
    }
    if (status != S_OK) return status;
  }
  return S_OK;
}

HRESULT Plan(const std::vector<OLLink>& links, JoinPreferences preferences, OLLinkList& plan) {
  OLLinkList input;
  for (const OLLink& link : links) input.push_back(&link);

  const bool innerFirst = preferences.innerJoinsFirst;
  OLLinkList placed = OrderByConnection(input, innerFirst);
  if (preferences.sortByLevel) return SortByLevel(std::move(placed), innerFirst, plan);
  plan = preferences.sortByJoinType ? SortByJoinType(input, std::move(placed), innerFirst)
                                    : std::move(placed);
  return S_OK;
}

}  // namespace

HRESULT OrderLinks(std::span<const ComPtr<qe::ILink>> links,
                   std::vector<ComPtr<qe::ILink>>& ordered, JoinPreferences preferences) try {
  if (preferences.sortByJoinType && preferences.sortByLevel) return S_FALSE;

  const Questions questions = QuestionsFor(links.size(), preferences);
  std::vector<OLLink> read(links.size());
  for (std::size_t i = 0; i < links.size(); ++i) {
    if (!links[i]) continue;
    const HRESULT result = ReadLink(*links[i], questions, read[i]);
    if (FAILED(result)) return result;
  }

  OLLinkList plan;
  if (const HRESULT result = Plan(read, preferences, plan); result != S_OK) return result;
  std::erase_if(plan, [](const OLLink* link) { return !link->link; });
  ordered.reserve(ordered.size() + plan.size());
  for (const OLLink* link : plan) ordered.emplace_back(link->link);
  return S_OK;
} catch (const std::bad_alloc&) {
  return CKError::kOutOfMemory;
}

}  // namespace tsdb
