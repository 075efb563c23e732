#include "query/reading/read_plan.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "dictionary/model/dict_view.h"
#include "dictionary/physical/physical_table.h"
#include "foundation/messages/message_box.h"
#include "foundation/messages/query_messages.h"

namespace tsdb {
namespace {

bool IsWanted(const DictReadTableInfo& info) {
  return info.GetOrigin() == DictReadTableInfo::Origin::kFieldInUse;
}

}  // namespace

Status ReadPlan::Make(std::span<DictField* const> recordFields) {
  infos_.Clear();
  CollectReadTables(recordFields);

  std::size_t reached = 0;
  if (const Status status = AssignReadLevels(reached)) return status;
  if (reached < infos_.size()) {
    if (const Status status = CreateReadTableInfos()) return status;
    if (const Status status = AssignReadLevels(reached)) return status;
    DropUnlinkedReadTables();
  }
  CheckReadTables();
  OrderReadTables();
  return OpenLevels();
}

DictReadTableInfo* ReadPlan::FindReadTableInfo(const PhysicalTable* table) const {
  return infos_.FindIf([=](const DictReadTableInfo& info) { return &info.GetTable() == table; });
}

std::vector<DictReadTableInfo*> ReadPlan::GetLevel(std::size_t level) const {
  return infos_.Filter([=](const DictReadTableInfo& info) { return info.GetLevel() == level; });
}

void ReadPlan::AddReadTableInfo(const PhysicalTable& table, Origin origin) {
  if (!FindReadTableInfo(&table)) infos_.Add(std::make_unique<DictReadTableInfo>(table, origin));
}

void ReadPlan::CollectReadTables(std::span<DictField* const> recordFields) {
  for (const DictField* field : recordFields) {
    const PhysicalTable* table = field->GetPhysicalTable();
    if (table && field->IsInUse()) AddReadTableInfo(*table, Origin::kFieldInUse);
  }
}

Status ReadPlan::CreateReadTableInfos() {
  for (const auto& link : view_.GetLinkList()) {
    for (const PhysicalTable* table : {link->GetFromPhysicalTable(), link->GetToPhysicalTable()}) {
      if (!table) return QueryError::kDatabaseError;
      AddReadTableInfo(*table, Origin::kLink);
    }
  }
  return kOk;
}

// The root is a wanted table, so a keyed one is always reached from a wanted one.
void ReadPlan::DropUnlinkedReadTables() {
  const auto isIdle = [](const auto& info) { return !IsWanted(info) && !info.IsKeyed(); };
  for (const DictReadTableInfo* info : infos_.Filter(isIdle)) RemoveReadTableInfo(*info);
}

// The root is the table that reaches most. Among equals, one with a single record gives way, since
// that can be read outside the levels.
Status ReadPlan::AssignReadLevels(std::size_t& reached) {
  const std::vector<DictReadTableInfo*> candidates = infos_.Filter(IsWanted);
  DictReadTableInfo* best = nullptr;
  std::size_t bestReach = 0;
  for (DictReadTableInfo* candidate : candidates) {
    if (const Status status = AssignLevelsFrom(*candidate, reached)) return status;
    if (reached == candidates.size()) return kOk;
    if (!best || reached > bestReach ||
        (reached == bestReach && HoldsAtMostOneRecord(best->GetTable()))) {
      best = candidate;
      bestReach = reached;
    }
  }
  return best ? AssignLevelsFrom(*best, reached) : kOk;
}

Status ReadPlan::AssignLevelsFrom(DictReadTableInfo& root, std::size_t& reached) {
  for (const auto& info : infos_) info->Reset();
  root.SetLevel(kRootLevel);

  reached = 0;
  std::vector<DictReadTableInfo*> queue = {&root};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const DictReadTableInfo& info = *queue[next];
    if (IsWanted(info)) ++reached;
    if (const Status status = AssignTableLevel(info, queue)) return status;
  }
  return kOk;
}

// Puts the tables that `from` links to one level below it, unless they have a level.
Status ReadPlan::AssignTableLevel(const DictReadTableInfo& from,
                                  std::vector<DictReadTableInfo*>& queue) {
  for (const auto& link : view_.GetLinkList()) {
    if (link->GetFromPhysicalTable() != &from.GetTable()) continue;
    DictReadTableInfo* to = FindReadTableInfo(link->GetToPhysicalTable());
    if (!to || to->GetLevel() != kOutsideLevels) continue;

    if (const Status status = to->SetKeyFields(*link)) return status;
    to->SetLevel(from.GetLevel() + 1);
    queue.push_back(to);
  }
  return kOk;
}

bool ReadPlan::HoldsAtMostOneRecord(const PhysicalTable& table) {
  std::unique_ptr<TableReader> reader;
  std::size_t count = 0;
  return opener_.Open(table, reader) == kOk && reader->CountRecords(count) == kOk && count < 2;
}

// The tables outside the levels. One that stays closed reads as null throughout.
void ReadPlan::CheckReadTables() {
  for (DictReadTableInfo* info : GetLevel(kOutsideLevels)) {
    const PhysicalTable& table = info->GetTable();
    if (!HoldsAtMostOneRecord(table) || info->Open(opener_) != kOk) {
      CKErrorBox(QueryError::kTableNotLinked, {table.GetLocation().GetFileName()});
    }
  }
}

Status ReadPlan::OpenLevels() {
  for (const auto& info : infos_) {
    if (info->GetLevel() == kOutsideLevels) continue;
    if (const Status status = info->Open(opener_)) return status;
  }
  return kOk;
}

// Within a level, in the order of the view's links.
void ReadPlan::OrderReadTables() {
  const auto rank = [this](const DictReadTableInfo* info) {
    constexpr std::size_t kLast = std::numeric_limits<std::size_t>::max();
    return std::pair(info->GetLevel() == kOutsideLevels ? kLast : info->GetLevel(),
                     view_.IndexOfLink(info->GetLink()).value_or(0));
  };
  std::vector<DictReadTableInfo*> order = infos_.Filter([](const auto&) { return true; });
  std::stable_sort(order.begin(), order.end(),
                   [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
  for (const DictReadTableInfo* info : order) infos_.Add(infos_.Remove(*info));
}

}  // namespace tsdb
