// Collections of fields that belong to someone else.
#pragma once

#include <cstddef>
#include <vector>

#include "dictionary/model/dict_field.h"

namespace tsdb {

// Fields without duplicates, in the order they were added.
class DictFieldSet {
 public:
  std::size_t size() const { return fields_.size(); }
  bool empty() const { return fields_.empty(); }
  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }

  // Null past the end.
  DictField* At(std::size_t index) const { return index < size() ? fields_[index] : nullptr; }

  // False when the field was already there.
  bool AddIfAbsent(DictField& field);
  void Remove(const CKObject& field);

 private:
  std::vector<DictField*> fields_;
};

void AddFieldsUse(const DictFieldSet& fields);
void RemoveFieldsUse(const DictFieldSet& fields);

// Makes `dependent` a dependent of every field or, when memory runs out, of none.
void AddAsDependentOfAll(const DictFieldSet& fields, CKObject& dependent);
void RemoveAsDependentOfAll(const DictFieldSet& fields, CKObject& dependent);

// Each calls `visit` with fields in order until it answers false, and then answers false too.
template <typename Fields, typename Visitor>
bool ForEachField(const Fields& fields, Visitor&& visit) {
  for (const auto& field : fields) {
    if (!visit(*field)) return false;
  }
  return true;
}

template <typename Fields, typename Visitor>
bool ForEachDatabaseField(const Fields& fields, Visitor&& visit) {
  return ForEachField(fields,
                      [&](DictField& field) { return !field.IsDatabaseField() || visit(field); });
}

template <typename Fields, typename Visitor>
bool ForEachFormulaField(const Fields& fields, Visitor&& visit) {
  return ForEachField(fields,
                      [&](DictField& field) { return !field.IsFormulaField() || visit(field); });
}

}  // namespace tsdb
