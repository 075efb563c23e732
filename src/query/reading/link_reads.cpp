#include "query/reading/link_reads.h"

#include <utility>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dict_table_link.h"
#include "dictionary/physical/physical_table.h"
#include "foundation/messages/query_messages.h"

namespace tsdb {
namespace {

bool AppendPosition(std::optional<std::size_t> position, std::vector<std::uint16_t>& positions) {
  if (!position || positions.size() == LinkRead::kMaxPositions) return false;
  positions.push_back(static_cast<std::uint16_t>(*position));
  return true;
}

}  // namespace

Status ResolveLinkRead(const ReadPlan& plan, DictTableLink& link, LinkRead& read) {
  read = {};
  read.from = plan.FindReadTableInfo(link.GetFromPhysicalTable());
  read.to = plan.FindReadTableInfo(link.GetToPhysicalTable());
  read.lookupType = link.GetLookupType();
  const ScopedOpen open(link);
  if (!open || !read.from || !read.to) return QueryError::kDatabaseError;

  for (DictField* field : link.GetFromFieldList()) {
    const PhysicalField* stored = PhysicalFieldOf(*field);
    if (!stored ||
        !AppendPosition(read.from->GetTable().IndexOfField(*stored), read.fieldPositions)) {
      return CKError::kFailure;
    }
  }
  for (const PhysicalIndex* index : link.GetToIndexList()) {
    if (!AppendPosition(read.to->GetTable().IndexOfIndex(*index), read.indexPositions)) {
      return CKError::kFailure;
    }
  }
  return kOk;
}

Status ExtendReadChain(const ReadPlan& plan, DictTableLink& link, std::vector<LinkRead>& chain) {
  const ScopedOpen open(link);
  if (open && link.GetFromFieldCount() < 2) return kOk;

  LinkRead read;
  const Status status = ResolveLinkRead(plan, link, read);
  if (status == kOk) chain.push_back(std::move(read));
  return status;
}

Status PlanLinkedReads(const ReadPlan& plan, std::vector<LinkRead>& chain) {
  chain.clear();
  for (const auto& info : plan.GetReadTableInfos()) {
    if (!info->IsKeyed()) continue;
    if (const Status status = ExtendReadChain(plan, *info->GetLink(), chain)) return status;
  }
  return kOk;
}

}  // namespace tsdb
