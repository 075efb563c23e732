/*
 * Keeps ordered sets of field pointers without owning the fields, and applies use counts and
 * dependents to whole sets at once. Membership goes by address, not by name.
 */
#include "dictionary/model/dict_field_set.h"

#include <algorithm>

namespace tsdb {

bool DictFieldSet::AddIfAbsent(DictField& field) {
  if (std::find(begin(), end(), &field) != end()) return false;
  fields_.push_back(&field);
  return true;
}

void DictFieldSet::Remove(const CKObject& field) { std::erase(fields_, &field); }

void AddFieldsUse(const DictFieldSet& fields) {
  for (DictField* field : fields) field->AddUse();
}

void RemoveFieldsUse(const DictFieldSet& fields) {
  for (DictField* field : fields) field->RemoveUse();
}

void AddAsDependentOfAll(const DictFieldSet& fields, CKObject& dependent) {
  std::size_t added = 0;
  try {
    // `added` counts the fields already done. If the third call throws, it is 2, and the handler
    // undoes fields 1 and 0 before passing the exception on.
    for (; added < fields.size(); ++added) fields.At(added)->AddDependent(dependent);
  } catch (...) {
    while (added > 0) fields.At(--added)->RemoveDependent(dependent);
    throw;
  }
}

void RemoveAsDependentOfAll(const DictFieldSet& fields, CKObject& dependent) {
  for (DictField* field : fields) field->RemoveDependent(dependent);
}

}  // namespace tsdb
