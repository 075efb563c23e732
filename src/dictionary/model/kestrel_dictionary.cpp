#include "dictionary/model/kestrel_dictionary.h"

#include <utility>

#include "dictionary/model/dictionary_view_definition.h"
#include "dictionary/model/open_dictionaries.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/storage/dictionary_tables.h"
#include "dictionary/storage/member_files.h"
#include "foundation/messages/dictionary_messages.h"
#include "foundation/messages/message_box.h"

namespace tsdb {

KestrelDictionary::KestrelDictionary()
    : files_(std::make_unique<MemberFiles>()),
      tables_(std::make_unique<DictionaryTables>()),
      self_(std::make_shared<KestrelDictionary*>(this)) {
  physicalDictionary_ = std::make_unique<PhysicalDictionary>(*this);
  defaultView_ = std::make_unique<DictView>(*this, kDefaultViewId);
  viewDefinition_ = std::make_unique<DictionaryViewDefinition>(
      *defaultView_, std::make_unique<PhysViewFieldManager>());
  viewDefinition_->GetFieldManager().StartFormulaEngine();
  RegisterOpenDictionary(*this);
}

KestrelDictionary::KestrelDictionary(std::u16string_view name, std::u16string_view path,
                                     std::u16string_view helpText, DictionaryVersion version,
                                     ObjectId lastObjectId)
    : KestrelDictionary() {
  name_ = name;
  location_ = LocationInfo(path);
  help_.SetText(helpText);
  version_ = version;
  lastObjectId_ = lastObjectId;
}

KestrelDictionary::~KestrelDictionary() {
  UnregisterOpenDictionary(*this);
  *self_ = nullptr;
}

void KestrelDictionary::Release() {
  if (--referenceCount_ == 0) delete this;
}

std::vector<DictView*> KestrelDictionary::GetViewsToSave() const {
  return views_.Filter(
      [this](const DictView& view) { return !selectedViewsOnly_ || view.IsSelected(); });
}

DictView* KestrelDictionary::FindViewByName(std::u16string_view name) const {
  return views_.FindByName(name);
}

DictView* KestrelDictionary::FindViewById(ObjectId id) const { return views_.FindById(id); }

DictView& KestrelDictionary::AddView(std::unique_ptr<DictView> view) {
  SetModified();
  return views_.Add(std::move(view));
}

std::unique_ptr<DictView> KestrelDictionary::RemoveView(const DictView& view) {
  SetModified();
  return views_.Remove(view);
}

bool KestrelDictionary::DeleteTable(DictTable& table) {
  const PhysicalTable* physicalTable = table.GetPhysicalTable();
  if (!physicalTable || !defaultView_->GetTableList().IndexOf(&table) || IsShared(table)) {
    return false;
  }
  table.NotifyDependents(UpdateHint::kBeingDeleted);
  defaultView_->RemoveTable(table);
  physicalDictionary_->RemoveTable(*physicalTable);
  return true;
}

bool KestrelDictionary::IsShared(const DictTable& table) const {
  const auto refers = [&](const DictView& view) {
    return view.RefersTo(*table.GetPhysicalTable(), table);
  };
  return refers(*defaultView_) || views_.FindIf(refers) ||
         table.GetFields().FindIf([](const DictField& field) { return field.IsInUse(); });
}

void KestrelDictionary::RelocateAll() {
  physicalDictionary_->MakeAllRelative();
  for (const auto& view : views_) view->MakeLocationsRelative();
}

ObjectId KestrelDictionary::NextObjectId() {
  // Unsigned, since a stored dictionary can start from the largest id.
  lastObjectId_ = static_cast<ObjectId>(static_cast<std::uint32_t>(lastObjectId_) + 1);
  return lastObjectId_;
}

void KestrelDictionary::SetName(std::u16string_view name) {
  name_ = name;
  SetModified();
}

void KestrelDictionary::SetHelpText(std::u16string_view text) {
  help_.SetText(text);
  SetModified();
}

bool KestrelDictionary::IsLegacy() const { return tables_->IsLegacy(); }

void KestrelDictionary::SetLegacy(bool legacy) {
  tables_->SetLegacy(legacy);
  SetModified();
}

const KStringW& KestrelDictionary::GetBasePath() const { return files_->GetBasePath(); }

bool KestrelDictionary::HasBasePath() const { return files_->HasBasePath(); }

bool KestrelDictionary::AcceptVersion(std::u16string_view path) const {
  if (version_.IsTooNew()) CKErrorBox(DictionaryError::kVersionTooNew, {path});
  return !version_.IsTooNew();
}

}  // namespace tsdb
