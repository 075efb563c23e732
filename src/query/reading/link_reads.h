// The links of a plan whose key has several fields, by position, as a database driver takes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "query/reading/read_plan.h"

namespace tsdb {

struct LinkRead {
  static constexpr std::size_t kMaxPositions = 10;

  const DictReadTableInfo* from = nullptr;
  const DictReadTableInfo* to = nullptr;
  std::vector<std::uint16_t> fieldPositions;  // in the from-table
  std::vector<std::uint16_t> indexPositions;  // in the to-table
  std::int16_t lookupType = 0;
};

// kDatabaseError when the plan lacks either table. kFailure for more than kMaxPositions, and for a
// from-field that the from-table does not store.
Status ResolveLinkRead(const ReadPlan& plan, DictTableLink& link, LinkRead& read);

// Appends the link's read, if its key has several fields.
Status ExtendReadChain(const ReadPlan& plan, DictTableLink& link, std::vector<LinkRead>& chain);

// Of the links by which the plan looks its tables up, in reading order.
Status PlanLinkedReads(const ReadPlan& plan, std::vector<LinkRead>& chain);

}  // namespace tsdb
