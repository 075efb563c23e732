#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "dictionary/model/member_list.h"
#include "query/reading/dict_read_table_info.h"

namespace tsdb {

class DictView;

// Which tables of a view are read, and which is looked up from which.
class ReadPlan {
 public:
  // Both must outlive the plan.
  ReadPlan(const DictView& view, TableOpener& opener) : view_(view), opener_(opener) {}

  // Plans the reading of the fields that are in use, and opens the tables. Where their own tables
  // do not hang together, the other tables of the view's links are brought in. The user is told of
  // a table that still stays apart, unless it has at most one record to add to every other.
  Status Make(std::span<DictField* const> recordFields);

  // Level by level, the tables outside the levels last. The getters answer null for none.
  const MemberList<DictReadTableInfo>& GetReadTableInfos() const { return infos_; }
  std::size_t GetReadTableInfoCount() const { return infos_.size(); }
  DictReadTableInfo* GetReadTableInfo(std::size_t index) const { return infos_.At(index); }
  DictReadTableInfo* FindReadTableInfo(const PhysicalTable* table) const;
  std::vector<DictReadTableInfo*> GetLevel(std::size_t level) const;

 private:
  using Origin = DictReadTableInfo::Origin;

  void AddReadTableInfo(const PhysicalTable& table, Origin origin);
  void RemoveReadTableInfo(const DictReadTableInfo& info) { infos_.Remove(info); }
  void CollectReadTables(std::span<DictField* const> recordFields);
  Status CreateReadTableInfos();
  void DropUnlinkedReadTables();

  // Both count the wanted tables that get a level.
  Status AssignReadLevels(std::size_t& reached);
  Status AssignLevelsFrom(DictReadTableInfo& root, std::size_t& reached);
  Status AssignTableLevel(const DictReadTableInfo& from, std::vector<DictReadTableInfo*>& queue);

  bool HoldsAtMostOneRecord(const PhysicalTable& table);
  void CheckReadTables();
  Status OpenLevels();
  void OrderReadTables();

  const DictView& view_;
  TableOpener& opener_;
  MemberList<DictReadTableInfo> infos_;
};

}  // namespace tsdb
