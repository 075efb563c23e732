#pragma once

#include <memory>
#include <utility>

#include "dictionary/model/dict_view.h"
#include "dictionary/model/phys_view_field_manager.h"

namespace tsdb {

// What the named views of a dictionary are defined over: the default view, which binds the
// physical tables, and the field manager, which holds the formulas.
class DictionaryViewDefinition {
 public:
  // Becomes the owner of `fieldManager`.
  DictionaryViewDefinition(DictView& view, std::unique_ptr<PhysViewFieldManager> fieldManager)
      : view_(view), fieldManager_(std::move(fieldManager)) {
    fieldManager_->SetOwner(*this);
  }

  DictionaryViewDefinition(const DictionaryViewDefinition&) = delete;
  DictionaryViewDefinition& operator=(const DictionaryViewDefinition&) = delete;

  KestrelDictionary& GetDictionary() const { return view_.GetDictionary(); }
  DictView& GetView() const { return view_; }
  PhysViewFieldManager& GetFieldManager() const { return *fieldManager_; }
  PhysViewFieldManager& GetViewFieldManager() const { return view_.GetFieldManager(); }
  bool HasFormulaTable() const { return fieldManager_->HasFormulaTable(); }

  // Each covers the formulas and the physical tables, which come before any view.
  [[nodiscard]] bool LoadFormulasFromTables() { return fieldManager_->LoadFromTables(); }
  [[nodiscard]] bool LoadFormulasFromStream(TLVDescriptor& stream) {
    return fieldManager_->LoadFromStream(stream);
  }
  [[nodiscard]] bool SaveFormulasToStream(TLVDescriptor& stream) {
    return fieldManager_->SaveToStream(stream);
  }

 private:
  DictView& view_;
  std::unique_ptr<PhysViewFieldManager> fieldManager_;
};

}  // namespace tsdb
