#include "dictionary/physical/physical_table_kinds.h"

#include "dictionary/physical/physical_dict_table.h"
#include "dictionary/physical/physical_dir_table.h"
#include "dictionary/physical/physical_sql_table.h"
#include "dictionary/storage/table_rows.h"

namespace tsdb {
namespace {

template <typename Table>
std::unique_ptr<PhysicalTable> Make(PhysicalDictionary& owner) {
  return std::make_unique<Table>(owner, kPendingObjectId);
}

struct KindInfo {
  StreamTag tag;
  std::unique_ptr<PhysicalTable> (*make)(PhysicalDictionary& owner);
};

// In the order of PhysicalTableKind.
constexpr KindInfo kKinds[] = {
    {StreamTag::kPhysicalDBTable, Make<PhysicalDBTable>},
    {StreamTag::kPhysicalDictTable, Make<PhysicalDictTable>},
    {StreamTag::kPhysicalDirTable, Make<PhysicalDirTable>},
    {StreamTag::kPhysicalSQLTable, Make<PhysicalSQLTable>},
};

const KindInfo& InfoOf(PhysicalTableKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

const KindInfo* FindKind(StreamTag tag) {
  for (const KindInfo& kind : kKinds) {
    if (kind.tag == tag) return &kind;
  }
  return nullptr;
}

PhysicalTableKind KindOf(const PhysicalTableRow& row) {
  if (!row.dictionaryPath.empty()) return PhysicalTableKind::kDictionary;
  if (!row.folderPath.empty()) return PhysicalTableKind::kFolder;
  return row.serverId != 0 ? PhysicalTableKind::kSql : PhysicalTableKind::kFile;
}

}  // namespace

bool IsPhysicalTableTag(StreamTag tag) { return FindKind(tag) != nullptr; }

StreamTag PhysicalTableTag(PhysicalTableKind kind) { return InfoOf(kind).tag; }

std::unique_ptr<PhysicalTable> MakePhysicalTableForTag(PhysicalDictionary& owner, StreamTag tag) {
  const KindInfo* kind = FindKind(tag);
  return kind ? kind->make(owner) : nullptr;
}

std::unique_ptr<PhysicalTable> MakePhysicalTableForRow(PhysicalDictionary& owner,
                                                       const PhysicalTableRow& row) {
  return InfoOf(KindOf(row)).make(owner);
}

}  // namespace tsdb
