#include "driver/command/command_links.h"

#include <algorithm>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dict_view.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/physical/physical_index.h"
#include "query/joins/capabilities.h"
#include "query/joins/engine_access.h"
#include "query/joins/order_links.h"

namespace tsdb {
namespace {

struct EngineJoin {
  DictJoinType type;
  qe::JoinKind kind;
  qe::Comparison comparison;
};

// The first row also serves every type that has none.
constexpr EngineJoin kEngineJoins[] = {
    {DictJoinType::kEqual, qe::JoinKind::kInner, qe::Comparison::kEqual},
    {DictJoinType::kLeftOuter, qe::JoinKind::kLeftOuter, qe::Comparison::kEqual},
    {DictJoinType::kRightOuter, qe::JoinKind::kRightOuter, qe::Comparison::kEqual},
    {DictJoinType::kFullOuter, qe::JoinKind::kFullOuter, qe::Comparison::kEqual},
    {DictJoinType::kGreater, qe::JoinKind::kInner, qe::Comparison::kGreater},
    {DictJoinType::kLess, qe::JoinKind::kInner, qe::Comparison::kLess},
    {DictJoinType::kGreaterOrEqual, qe::JoinKind::kInner, qe::Comparison::kGreaterOrEqual},
    {DictJoinType::kLessOrEqual, qe::JoinKind::kInner, qe::Comparison::kLessOrEqual},
    {DictJoinType::kNotEqual, qe::JoinKind::kInner, qe::Comparison::kNotEqual},
};

const EngineJoin& EngineJoinOf(DictJoinType type) {
  for (const EngineJoin& join : kEngineJoins) {
    if (join.type == type) return join;
  }
  return kEngineJoins[0];
}

// The links are the default view's, unless only the host's view joins the tables.
const DictView& ViewWithLinks(const DictView& view) {
  const DictView& defaultView = view.GetDictionary().GetDefaultView();
  const bool lacksLinks = defaultView.GetLinkCount() == 0 && defaultView.GetTableCount() > 1;
  return lacksLinks ? view : defaultView;
}

// A link pairs its from-fields with the key fields of its one index, or with the first key field of
// each of several. A side that runs out repeats its last field; surplus key fields are not used.
std::size_t CountPairs(const DictTableLink& link) {
  if (link.GetFromFieldCount() == 0 || link.GetToIndexCount() == 0) return 0;
  return std::max(link.GetFromFieldCount(), link.GetToIndexCount());
}

// Null for a formula field.
const PhysicalField* FromFieldOf(const DictTableLink& link, std::size_t pair) {
  return PhysicalFieldOf(*link.GetFromField(std::min(pair, link.GetFromFieldCount() - 1)));
}

// Null for an index without key fields.
const PhysicalField* ToFieldOf(const DictTableLink& link, std::size_t pair) {
  const PhysicalIndex& index = *link.GetToIndex(std::min(pair, link.GetToIndexCount() - 1));
  if (index.GetKeyFieldCount() == 0) return nullptr;
  const bool isOnlyIndex = link.GetToIndexCount() == 1;
  return index.GetKeyField(isOnlyIndex ? std::min(pair, index.GetKeyFieldCount() - 1) : 0);
}

// What one database asks for holds for the whole command.
JoinPreferences ReadJoinPreferences(const LogonList& logons) {
  JoinPreferences all;
  for (const ComPtr<qe::ILogon>& logon : logons) {
    if (!IsLogonConnected(*logon)) continue;
    JoinPreferences one;
    ThrowIfFailed(GetApplyInnerJoinsFirst(logon.get(), one.innerJoinsFirst));
    ThrowIfFailed(GetSortLinksByJoinType(logon.get(), one.sortByJoinType));
    ThrowIfFailed(GetSortLinksByLevel(logon.get(), one.sortByLevel));
    all.innerJoinsFirst |= one.innerJoinsFirst;
    all.sortByJoinType |= one.sortByJoinType;
    all.sortByLevel |= one.sortByLevel;
  }
  return all;
}

}  // namespace

bool AddEngineLinks(const DictView& view, const EngineTableList& tables, qe::IEngine& engine,
                    qe::ICollection& links) {
  for (const auto& link : ViewWithLinks(view).GetLinkList()) {
    const ScopedOpen open(*link);
    if (!open) return false;

    for (std::size_t pair = 0; pair < CountPairs(*link); ++pair) {
      const ComPtr<qe::IColumn> from = FindEngineColumn(tables, FromFieldOf(*link, pair));
      const ComPtr<qe::IColumn> to = FindEngineColumn(tables, ToFieldOf(*link, pair));
      if (!from || !to) continue;

      ComPtr<qe::ILink> engineLink;
      ThrowIfFailed(engine.CreateLink(engineLink.Receive()));
      ThrowIfFailed(engineLink->SetFromColumn(from.get()));
      ThrowIfFailed(engineLink->SetToColumn(to.get()));
      AddEngineLink(*link, *engineLink, links);
    }
  }
  return true;
}

void AddEngineLink(const DictTableLink& link, qe::ILink& engineLink, qe::ICollection& links) {
  const EngineJoin& join = EngineJoinOf(link.GetJoinType());
  ThrowIfFailed(engineLink.SetJoinKind(join.kind));
  ThrowIfFailed(engineLink.SetComparison(join.comparison));
  ThrowIfFailed(links.Add(&engineLink));
}

void OrderEngineLinks(const LogonList& logons, qe::ICollection& links) {
  LONG count = 0;
  ThrowIfFailed(links.Count(&count));
  std::vector<ComPtr<qe::ILink>> built;
  for (LONG index = 0; index < count; ++index) {
    ThrowIfFailed(GetItemAt(links, index, built.emplace_back()));
  }

  std::vector<ComPtr<qe::ILink>> ordered;
  ThrowIfFailed(OrderLinks(built, ordered, ReadJoinPreferences(logons)));
  if (ordered.empty()) return;

  while (count > 0) ThrowIfFailed(links.Remove(Variant::Int32(--count)));
  for (const ComPtr<qe::ILink>& link : ordered) ThrowIfFailed(links.Add(link.get()));
}

}  // namespace tsdb
