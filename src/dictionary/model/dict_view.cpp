#include "dictionary/model/dict_view.h"

#include <algorithm>
#include <utility>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dictionary_view_definition.h"
#include "dictionary/model/kestrel_dictionary.h"

namespace tsdb {
namespace {

template <typename Search>
DictField* SearchTable(DictTable& table, Search search) {
  const ScopedOpen open(table);
  return search(table);
}

template <typename Search>
DictField* SearchTables(const MemberList<DictTable>& tables, Search search) {
  for (const auto& table : tables) {
    if (DictField* field = SearchTable(*table, search)) return field;
  }
  return nullptr;
}

}  // namespace

DictView::DictView(KestrelDictionary& dictionary, ObjectId id)
    : DictView(dictionary, {}, DictHelp(), id) {}

DictView::DictView(KestrelDictionary& dictionary, std::u16string_view name, DictHelp help,
                   ObjectId id)
    : CKObjectWithID(dictionary.ResolveObjectId(id)),
      dictionary_(dictionary),
      name_(name),
      help_(std::move(help)) {}

DictView::~DictView() {
  for (const auto& table : tables_) table->NotifyDependents(UpdateHint::kBeingDeleted);
}

PhysViewFieldManager& DictView::GetFieldManager() const {
  return dictionary_.GetViewDefinition().GetFieldManager();
}

void DictView::SetName(std::u16string_view name) {
  name_ = name;
  SetModified();
}

void DictView::SetHelpText(std::u16string_view text) {
  help_.SetText(text);
  SetModified();
}

void DictView::SetModified() { dictionary_.SetModified(); }

DictTable* DictView::FindTableById(ObjectId id) const { return tables_.FindById(id); }

DictTable* DictView::FindTableByName(std::u16string_view name) const {
  return tables_.FindByName(name);
}

DictTable& DictView::AddTable(std::unique_ptr<DictTable> table) {
  SetModified();
  return tables_.Add(std::move(table));
}

std::unique_ptr<DictTable> DictView::RemoveTable(const DictTable& table) {
  SetModified();
  return tables_.Remove(table);
}

std::optional<std::size_t> DictView::IndexOfLink(const DictTableLink* link) const {
  return links_.IndexOf(link);
}

DictTableLink& DictView::AddLink(std::unique_ptr<DictTableLink> link) {
  return InsertLink(std::move(link), links_.size());
}

DictTableLink& DictView::InsertLink(std::unique_ptr<DictTableLink> link, std::size_t index) {
  SetModified();
  return links_.Insert(std::move(link), index);
}

std::unique_ptr<DictTableLink> DictView::RemoveLink(const DictTableLink& link) {
  SetModified();
  return links_.Remove(link);
}

std::size_t DictView::CountParallelLinks(const DictTableLink& link) const {
  return CountLinksFromTable(link, LinkTargets::kAll) -
         CountLinksFromTable(link, LinkTargets::kOtherTables);
}

std::size_t DictView::CountLinksFromTable(const DictTableLink& link, LinkTargets targets) const {
  return static_cast<std::size_t>(
      std::count_if(links_.begin(), links_.end(), [&](const auto& other) {
        return other->GetFromTable() == link.GetFromTable() &&
               (targets == LinkTargets::kAll || other->GetToTable() != link.GetToTable());
      }));
}

DictQuery* DictView::FindQueryByName(std::u16string_view name) const {
  return queries_.FindByName(name);
}

DictQuery& DictView::AddQuery(std::unique_ptr<DictQuery> query) {
  return InsertQuery(std::move(query), queries_.size());
}

DictQuery& DictView::InsertQuery(std::unique_ptr<DictQuery> query, std::size_t index) {
  SetModified();
  return queries_.Insert(std::move(query), index);
}

std::unique_ptr<DictQuery> DictView::RemoveQuery(const DictQuery& query) {
  SetModified();
  return queries_.Remove(query);
}

DictGraphic& DictView::AddGraphic(std::unique_ptr<DictGraphic> graphic) {
  return InsertGraphic(std::move(graphic), graphics_.size());
}

DictGraphic& DictView::InsertGraphic(std::unique_ptr<DictGraphic> graphic, std::size_t index) {
  SetModified();
  return graphics_.Insert(std::move(graphic), index);
}

std::unique_ptr<DictGraphic> DictView::RemoveGraphic(const DictGraphic& graphic) {
  SetModified();
  return graphics_.Remove(graphic);
}

DictScreen& DictView::AddScreen(std::unique_ptr<DictScreen> screen) {
  SetModified();
  return screens_.Add(std::move(screen));
}

std::unique_ptr<DictScreen> DictView::RemoveScreen(const DictScreen& screen) {
  SetModified();
  return screens_.Remove(screen);
}

DictField* DictView::FindFieldById(ObjectId fieldId, ObjectId tableId) const {
  const auto byId = [fieldId](const DictTable& table) { return table.FindFieldById(fieldId); };
  DictTable* table = FindTableById(tableId);
  return table ? SearchTable(*table, byId) : SearchTables(tables_, byId);
}

DictField* DictView::FindFieldByQualifiedName(std::u16string_view name) const {
  const std::size_t point = name.find(u'.');
  if (point == std::u16string_view::npos) return nullptr;
  DictTable* table = FindTableByName(name.substr(0, point));
  if (!table) return nullptr;

  const ScopedOpen open(*table);
  return table->FindFieldByName(name.substr(point + 1));
}

DictField* DictView::FindMatchingField(const DictField& field) const {
  if (DictField* namesake = FindFieldByQualifiedName(field.GetFullName())) return namesake;

  const KStringW physicalName = field.GetPhysicalName();
  if (physicalName.empty()) return nullptr;
  return SearchTables(tables_, [&](const DictTable& table) {
    return table.GetFields().FindIf(
        [&](const DictField& candidate) { return candidate.GetPhysicalName() == physicalName; });
  });
}

std::unique_ptr<DictField> DictView::MakeDetachedField(ObjectId id) {
  return std::make_unique<DictDBField>(nullptr, id);
}

void DictView::CollectPhysicalTables(std::vector<PhysicalTable*>& tables) const {
  for (const auto& table : tables_) {
    for (const auto& field : table->GetFields()) {
      PhysicalTable* found = field->GetPhysicalTable();
      if (found && std::find(tables.rbegin(), tables.rend(), found) == tables.rend()) {
        tables.push_back(found);
      }
    }
  }
}

bool DictView::RefersTo(const PhysicalTable& physicalTable, const DictTable& ignored) const {
  const auto refers = [&](const DictTable& table) {
    return &table != &ignored && table.RefersTo(physicalTable);
  };
  return tables_.FindIf(refers) || screens_.FindIf(refers) ||
         links_.FindIf([&](const DictTableLink& link) { return link.RefersTo(physicalTable); });
}

void DictView::MakeLocationsRelative() {
  for (const auto& query : queries_) query->MakeRelative(dictionary_.GetFolder());
  for (const auto& graphic : graphics_) graphic->MakeRelative(dictionary_.GetFolder());
}

void DictView::SetSelected(bool selected) {
  if (selected == selected_) return;
  for (const auto& table : tables_) table->SetSelected(selected);
  selected_ = selected;
}

}  // namespace tsdb
