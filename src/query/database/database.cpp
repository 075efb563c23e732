#include "query/database/database.h"

#include "dictionary/model/dict_view.h"
#include "dictionary/model/location_info.h"
#include "query/catalogue/table_paths.h"
#include "query/database/opened_database_list.h"
#include "query/reading/view_reader.h"

namespace tsdb {
namespace {

// The value of "ConvertDateTimeOption" that the fields of a dictionary are described for.
constexpr std::int16_t kDictionaryDateTimeConversion = 1;

}  // namespace

Database::Database() {
  options_.SetDefaults();
  OpenedDatabaseList::Add(*this);
}

Database::Database(QEStringHandle catalogueName) : catalogue_(std::move(catalogueName)) {
  options_.SetDefaults();
  OpenedDatabaseList::Add(*this);
}

Database::~Database() { OpenedDatabaseList::Remove(*this); }

void Database::SetDictionaryView(DictView* view) {
  HoldView(view);
  options_.convertDateTimeOption = kDictionaryDateTimeConversion;
  options_.cartesianProduct = false;
}

void Database::HoldView(DictView* view) {
  if (view != view_) reader_.reset();
  dictionary_ = view ? DictionaryRef(view->GetDictionary()) : DictionaryRef();
  view_ = view;
  if (view) viewId_ = view->GetID();
}

KStringW Database::GetRelativeDictionaryPath() const {
  LocationInfo location(dictionaryPath_);
  location.MakeRelative(baseFolder_);
  return location.GetRelativeLocation() + location.GetFileName();
}

void Database::SetBaseFolder(std::u16string_view path) {
  FolderAndFile parts = QESplitPath(path);
  baseFolder_ = std::move(parts.folder);
  baseFileName_ = std::move(parts.fileName);
}

void Database::MarkSelected(bool selected) {
  if (dictionary_) {
    dictionary_->SetSelectedViewsOnly(selected);
    for (const auto& view : dictionary_->GetViewList()) view->SetSelected(selected);
  }
  for (DictField* field : fieldsInUse_) field->SetSelected(selected);
}

DictFieldHolder* Database::GetFieldHolder(std::size_t index) const {
  return index < fieldHolders_.size() ? fieldHolders_[index].get() : nullptr;
}

DictFieldHolder* Database::FindFieldHolderByHandle(QEHandle<const QEFieldRecord> field) const {
  for (const auto& holder : fieldHolders_) {
    if (holder->GetFieldHandle() == field) return holder.get();
  }
  return nullptr;
}

QEHandle<const QEFieldRecord> Database::FindFieldHandleByName(
    std::u16string_view qualifiedName) const {
  for (const auto& holder : fieldHolders_) {
    if (holder->GetSavedField().qualifiedName == qualifiedName) return holder->GetFieldHandle();
  }
  return nullptr;
}

bool Database::AddFieldHolder(std::unique_ptr<DictFieldHolder> holder) {
  if (!holder) return false;
  fieldHolders_.push_back(std::move(holder));
  return true;
}

}  // namespace tsdb
