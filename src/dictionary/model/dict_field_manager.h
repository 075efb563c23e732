#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "dictionary/model/dict_field_set.h"
#include "foundation/messages/status.h"
#include "foundation/objects/dependents.h"

namespace tsdb {

class DictionaryFormulaInterface;
class DictionaryViewDefinition;

// Answers false to end a walk, which then answers false too.
using FieldVisitor = std::function<bool(DictField&)>;

// What the formula engine needs to know about the fields of its host.
class FieldManagerBase : public CKObject {
 public:
  // Finds the field that a formula names; `field` is null when there is none.
  virtual Status FindFormulaField(std::u16string_view name, DictField*& field) = 0;
  virtual bool ForEachDatabaseFieldInCache(const FieldVisitor& visit) const = 0;
  virtual bool ForEachFormulaFieldOf(const FieldVisitor& visit) const = 0;
};

// Finds fields of the default view by the names that formulas use, and remembers those it found
// for as long as they live.
class DictFieldManager : public FieldManagerBase {
 public:
  DictFieldManager();
  ~DictFieldManager() override;

  DictionaryViewDefinition* GetOwner() const { return owner_; }
  virtual void SetOwner(DictionaryViewDefinition& owner) { owner_ = &owner; }
  virtual bool HasFormulaTable() const { return false; }

  // Call it once. A manager whose engine does not start goes on without a formula interface: its
  // formulas load and save, but none compiles. Only a lack of memory, which passes, is thrown.
  void StartFormulaEngine();
  DictionaryFormulaInterface* GetFormulaInterface() const { return formulaInterface_.get(); }

  // "Table.Field"; case matters.
  DictField* FindField(std::u16string_view name);
  // A formula cannot name another: a name that starts with "@" is not supported, and a formula
  // field of the default view is not found.
  Status FindFormulaField(std::u16string_view name, DictField*& field) override;

  void CacheField(DictField& field);
  // Deletes the field from its table too.
  void DeleteCachedField(DictField& field);

  bool ForEachCachedField(const FieldVisitor& visit) const;
  bool ForEachDatabaseFieldInCache(const FieldVisitor& visit) const override;
  bool ForEachFormulaFieldOf(const FieldVisitor& visit) const override;

  void Update(CKObjectWithDependencies& sender, UpdateHint hint, std::intptr_t data) override;

 private:
  DictionaryViewDefinition* owner_ = nullptr;
  DictFieldSet cache_;
  std::unique_ptr<DictionaryFormulaInterface> formulaInterface_;
};

}  // namespace tsdb
