#include "dictionary/physical/physical_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "dictionary/physical/brackets.h"
#include "dictionary/physical/physical_dictionary.h"
#include "foundation/text/compare.h"

namespace tsdb {
namespace {

// The names of "A, B": blanks before a name are dropped, those behind it belong to it.
std::vector<std::u16string_view> SplitFieldNames(std::u16string_view list) {
  std::vector<std::u16string_view> names;
  while (!list.empty()) {
    const std::u16string_view piece = list.substr(0, list.find(u','));
    list.remove_prefix(std::min(piece.size() + 1, list.size()));
    if (piece.empty()) continue;
    names.push_back(piece.substr(std::min(piece.find_first_not_of(u' '), piece.size())));
  }
  return names;
}

bool HasKeyFields(const PhysicalIndex& index, const std::vector<std::u16string_view>& names) {
  std::size_t matches = 0;
  for (const PhysicalField* field : index.GetIndexInfo().keyFields) {
    matches += std::count(names.begin(), names.end(), field->GetName().view());
  }
  return matches == names.size() && matches == index.GetKeyFieldCount();
}

}  // namespace

PhysicalTable::PhysicalTable(PhysicalDictionary& owner, ObjectId id)
    : CKObjectWithID(owner.ResolveObjectId(id)), owner_(owner) {}

PhysicalTable::PhysicalTable(PhysicalDictionary& owner, LocationInfo location,
                             std::u16string_view driverDllName, ObjectId id)
    : CKObjectWithID(owner.ResolveObjectId(id)),
      owner_(owner),
      driverDllName_(driverDllName),
      location_(std::move(location)) {}

bool PhysicalTable::StripBrackets() {
  const auto alias = InsideBrackets(alias_);
  if (alias) SetAlias(*alias);
  return alias.has_value();
}

bool PhysicalTable::DriverIs(std::u16string_view dllName) const {
  return CKEqualNoCase(driverDllName_, dllName);
}

bool PhysicalTable::HasBracketedNames() const {
  return DriverIs(u"q2ssql.dll") || DriverIs(u"qxssql.dll");
}

void PhysicalTable::SetLocation(std::u16string_view path, std::u16string_view absoluteLocation) {
  location_ = IsSqlKind() ? LocationInfo(path, LocationInfo::PathUse::kKeepWhole)
                          : LocationInfo(path, u"", absoluteLocation);
  owner_.SetModified();
}

void PhysicalTable::SetAbsoluteLocation(std::u16string_view folder) {
  location_.SetAbsoluteLocation(folder);
  location_.MakeRelative(owner_.GetDictionaryFolder());
  owner_.SetModified();
}

PhysicalField* PhysicalTable::FindFieldByName(std::u16string_view name) const {
  return GetFieldList().FindIf(
      [name](const PhysicalField& field) { return field.GetName() == name; });
}

std::size_t PhysicalTable::GetFieldNumber(std::u16string_view name) const {
  return GetFieldList().IndexOf(FindFieldByName(name)).value_or(0);
}

bool PhysicalTable::HasFlaggedField() const {
  return GetFieldList().FindIf([](const PhysicalField& field) { return field.GetFlag(); });
}

PhysicalField& PhysicalTable::AddField(std::unique_ptr<PhysicalField> field) {
  return InsertField(std::move(field), GetFieldCount());
}

PhysicalField& PhysicalTable::InsertField(std::unique_ptr<PhysicalField> field,
                                          std::size_t position) {
  PhysicalField& added = fields_.Insert(std::move(field), position);
  declaredFieldCount_ = std::max(declaredFieldCount_, GetFieldCount());
  return added;
}

std::unique_ptr<PhysicalField> PhysicalTable::RemoveField(const PhysicalField& field) {
  std::unique_ptr<PhysicalField> removed = fields_.Remove(field);
  if (!removed) return nullptr;
  --declaredFieldCount_;
  for (const auto& index : GetIndexList()) std::erase(index->GetIndexInfo().keyFields, &field);
  return removed;
}

PhysicalIndex* PhysicalTable::FindIndexByFieldNames(std::u16string_view names) const {
  const std::vector<std::u16string_view> wanted = SplitFieldNames(names);
  if (wanted.empty()) return GetIndex(0);
  return GetIndexList().FindIf(
      [&wanted](const PhysicalIndex& index) { return HasKeyFields(index, wanted); });
}

PhysicalIndex& PhysicalTable::AddIndex(std::unique_ptr<PhysicalIndex> index) {
  return InsertIndex(std::move(index), GetIndexCount());
}

PhysicalIndex& PhysicalTable::InsertIndex(std::unique_ptr<PhysicalIndex> index,
                                          std::size_t position) {
  PhysicalIndex& added = indexes_.Insert(std::move(index), position);
  declaredIndexCount_ = std::max(declaredIndexCount_, GetIndexCount());
  return added;
}

std::unique_ptr<PhysicalIndex> PhysicalTable::RemoveIndex(const PhysicalIndex& index) {
  std::unique_ptr<PhysicalIndex> removed = indexes_.Remove(index);
  if (removed) --declaredIndexCount_;
  return removed;
}

}  // namespace tsdb
