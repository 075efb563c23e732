/*
 * Resolves the "Table.Field" names that formulas use to fields, and keeps each one found in a
 * cache of plain pointers. A look-up tries the cache first, then asks the owner's view, and caches
 * what that finds. The manager registers as a dependent of each cached field, so that Update can
 * drop the entry when the field announces its deletion. It owns the formula engine's interface but
 * none of the fields.
 */
#include "dictionary/model/dict_field_manager.h"

#include <new>
#include <utility>

#include "dictionary/formulas/dictionary_formula_interface.h"
#include "dictionary/model/dictionary_view_definition.h"
#include "foundation/errors/current_error.h"

namespace tsdb {
namespace {

constexpr char16_t kFormulaMark = u'@';

bool IsForLackOfMemory(Status failure) {
  // A failure with no recorded cause counts as a lack of memory too.
  const CKErrorRef error = CKGetCauseError(failure);
  return !error || error->ContainsCode(CKError::kOutOfMemory);
}

bool HasFullName(const DictField& field, std::u16string_view name) {
  const DictTable* table = field.GetTable();
  if (!table || !name.starts_with(table->GetName().view())) return false;
  // For table "Log", "Log.Depth" leaves ".Depth", which passes the dot test and is compared as
  // "Depth". "Logs.Depth" leaves "s.Depth" and fails at the dot.
  name.remove_prefix(table->GetName().size());
  return name.starts_with(u'.') && field.GetName() == name.substr(1);
}

}  // namespace

DictFieldManager::DictFieldManager() = default;

DictFieldManager::~DictFieldManager() { RemoveAsDependentOfAll(cache_, *this); }

void DictFieldManager::StartFormulaEngine() {
  auto engine = std::make_unique<DictionaryFormulaInterface>(*this);
  const Status status = engine->InitializeEngine();
  if (status == kOk) {
    // The engine is kept only after it has initialized, so GetFormulaInterface stays null after a
    // failure.
    formulaInterface_ = std::move(engine);
  } else if (IsForLackOfMemory(status)) {
    throw std::bad_alloc();
  }
}

DictField* DictFieldManager::FindField(std::u16string_view name) {
  // Names are compared afresh on each call, not stored with the cache, so a renamed field is found
  // under its new name.
  for (DictField* field : cache_) {
    if (HasFullName(*field, name)) return field;
  }
  DictField* field = owner_ ? owner_->GetView().FindFieldByQualifiedName(name) : nullptr;
  if (field) CacheField(*field);
  return field;
}

Status DictFieldManager::FindFormulaField(std::u16string_view name, DictField*& field) {
  // This returns before `field` is written, so its value means something only when the answer is
  // kOk.
  if (name.starts_with(kFormulaMark)) return CKError::kNotSupported;
  field = FindField(name);
  // A formula reads the database fields of a record; another formula is none of them.
  if (field && field->IsFormulaField()) field = nullptr;
  return kOk;
}

void DictFieldManager::CacheField(DictField& field) {
  if (!cache_.AddIfAbsent(field)) return;
  try {
    field.AddDependent(*this);
  } catch (...) {
    // Without this, the cache would keep a pointer to a field whose deletion it is never told of.
    cache_.Remove(field);
    throw;
  }
}

void DictFieldManager::DeleteCachedField(DictField& field) {
  // Detaching comes first, while the field surely exists. RemoveField hands over ownership, and
  // dropping its result destroys the field, so `field` dangles after this call. A field without a
  // table is only forgotten.
  field.RemoveDependent(*this);
  cache_.Remove(field);
  if (DictTable* table = field.GetTable()) table->RemoveField(field);
}

bool DictFieldManager::ForEachCachedField(const FieldVisitor& visit) const {
  // The walk runs over the cache itself, so `visit` must not add or remove entries, which a
  // FindField that misses the cache can do.
  return ForEachField(cache_, visit);
}

bool DictFieldManager::ForEachDatabaseFieldInCache(const FieldVisitor& visit) const {
  return ForEachDatabaseField(cache_, visit);
}

bool DictFieldManager::ForEachFormulaFieldOf(const FieldVisitor& visit) const {
  return ForEachFormulaField(cache_, visit);
}

void DictFieldManager::Update(CKObjectWithDependencies& sender, UpdateHint hint,
                              std::intptr_t /*data*/) {
  if (hint != UpdateHint::kBeingDeleted) return;
  sender.RemoveDependent(*this);
  cache_.Remove(sender);
}

}  // namespace tsdb
