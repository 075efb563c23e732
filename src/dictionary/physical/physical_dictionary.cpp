#include "dictionary/physical/physical_dictionary.h"

#include <algorithm>
#include <utility>

#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/physical/physical_dict_table.h"
#include "dictionary/physical/physical_dir_table.h"
#include "dictionary/physical/physical_sql_table.h"
#include "dictionary/physical/physical_table_kinds.h"
#include "dictionary/storage/dictionary_tables.h"

namespace tsdb {
namespace {

// Without a folder, anywhere.
bool LiesIn(const LocationInfo& location, std::optional<std::u16string_view> folder) {
  return !folder || location.GetAbsoluteLocation() == *folder;
}

bool IsOnServer(const PhysicalSQLTable& table, const SQLServerInfo& server) {
  return table.GetServerInfo().Matches(server, LogonMatch::kServer);
}

bool AreAlike(const PhysicalTable& a, const PhysicalTable& b) {
  if (a.IsSqlKind() != b.IsSqlKind()) return false;
  if (a.IsSqlKind()) return IsOnServer(*a.AsSqlTable(), b.AsSqlTable()->GetServerInfo());
  return a.GetLocation().GetAbsoluteLocation() == b.GetLocation().GetAbsoluteLocation();
}

}  // namespace

KStringW PhysicalDictionary::GetDictionaryFolder() const { return dictionary_.GetFolder(); }

void PhysicalDictionary::SetModified() { dictionary_.SetModified(); }

ObjectId PhysicalDictionary::ResolveObjectId(ObjectId id) {
  return dictionary_.ResolveObjectId(id);
}

PhysicalTable* PhysicalDictionary::FindTableByName(std::u16string_view name, NameKind kind) const {
  return GetTableList().FindIf([name, kind](const PhysicalTable& table) {
    return (kind == NameKind::kAlias ? table.GetAlias() : table.GetLocation().GetFileName()) ==
           name;
  });
}

PhysicalTable& PhysicalDictionary::AddTable(std::unique_ptr<PhysicalTable> table) {
  for (const auto& field : table->GetFieldList()) {
    tableOfField_.try_emplace(field->GetID(), table->GetID());
  }
  return tables_.Insert(std::move(table));
}

std::unique_ptr<PhysicalTable> PhysicalDictionary::RemoveTable(const PhysicalTable& table) {
  return tables_.Remove(table);
}

PhysicalField* PhysicalDictionary::FindFieldById(ObjectId id) {
  if (const auto known = tableOfField_.find(id); known != tableOfField_.end()) {
    const PhysicalTable* table = FindTableById(known->second);
    if (PhysicalField* field = table ? table->FindFieldById(id) : nullptr) return field;
  }
  for (const auto& table : GetTableList()) {
    // A table that loads only in part may still have the field.
    const ScopedLoad loaded(*table);
    if (PhysicalField* field = table->FindFieldById(id)) return field;
  }
  return nullptr;
}

PhysicalField* PhysicalDictionary::FindStoredFieldById(ObjectId id) {
  const std::optional<MemberRow> row = dictionary_.GetTables().ptf.Find(id, IndexTag::kByMember);
  PhysicalTable* table = row ? FindTableById(row->parentId) : nullptr;
  if (!table) return nullptr;
  const ScopedLoad loaded(*table);
  return loaded ? table->FindFieldById(id) : nullptr;
}

bool PhysicalDictionary::LoadTablesFromRecords() {
  TableFile<PhysicalTableRow>& ptb = dictionary_.GetTables().ptb;
  if (ptb.IsDisabled()) return true;

  for (bool first = true; ptb.ReadNext(IndexTag::kPrimary, first); first = false) {
    const PhysicalTableRow row = ptb.Row();
    std::unique_ptr<PhysicalTable> table = MakePhysicalTableForRow(*this, row);
    if (!table->LoadFromRecord(row)) return false;
    if (table->HasBracketedNames()) table->StripBrackets();
    AddTable(std::move(table));
  }
  return !ptb.ReadFailed();
}

bool PhysicalDictionary::LoadTablesFromStream(TLVDescriptor& stream) {
  for (auto tag = PeekTag(stream); tag && IsPhysicalTableTag(*tag); tag = PeekTag(stream)) {
    std::unique_ptr<PhysicalTable> table = MakePhysicalTableForTag(*this, *tag);
    if (!table->LoadFromStream(stream)) return false;
    AddTable(std::move(table));
  }
  return true;
}

std::size_t PhysicalDictionary::CountTablesLike(const PhysicalTable& table) const {
  return std::count_if(GetTableList().begin(), GetTableList().end(),
                       [&table](const auto& other) { return AreAlike(*other, table); });
}

void PhysicalDictionary::SetLocationAll(KStringW folder, std::optional<KStringW> oldFolder) {
  for (const auto& table : GetTableList()) {
    if (table->CanRelocate() && LiesIn(table->GetLocation(), oldFolder)) {
      table->SetAbsoluteLocation(folder);
    }
  }
}

void PhysicalDictionary::SetDictFolderAll(KStringW folder, std::optional<KStringW> oldFolder) {
  for (const auto& member : GetTableList()) {
    PhysicalDictTable* table = member->AsDictTable();
    if (table && LiesIn(table->GetDictLocation(), oldFolder)) table->SetDictFolder(folder);
  }
}

void PhysicalDictionary::SetDirLocationAll(LocationInfo folder, LocationInfo oldFolder) {
  for (const auto& member : GetTableList()) {
    PhysicalDirTable* table = member->AsDirTable();
    if (table && LiesIn(table->GetFolderLocation(), oldFolder.GetAbsoluteLocation()) &&
        table->GetFolderLocation().GetFileName() == oldFolder.GetFileName()) {
      table->SetFolderAbsolute(folder.GetAbsoluteLocation());
      table->SetFolderFileName(folder.GetFileName());
    }
  }
}

bool PhysicalDictionary::UpdateSqlLogonAll(std::int32_t tableNumber, const SQLServerInfo* server) {
  if (tableNumber == kNoTableNumber) return false;
  for (const auto& member : GetTableList()) {
    PhysicalSQLTable* table = member->AsSqlTable();
    if (!table || (server && !IsOnServer(*table, *server))) continue;
    if (!table->UpdateFromLogonRecord(tableNumber)) return false;
  }
  return true;
}

void PhysicalDictionary::MakeAllRelative() {
  for (const auto& table : GetTableList()) {
    if (table->CanRelocate()) table->MakeRelative(dictionary_.GetFolder());
  }
}

}  // namespace tsdb
