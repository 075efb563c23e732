// The fields of the view that a query reads.
#include <algorithm>

#include "dictionary/model/dict_field.h"
#include "query/database/database.h"

namespace tsdb {
namespace {

// The fields of one kind, numbered among themselves. Reading asks for them record by record, so no
// list of them is made.
class FieldsOfKind {
 public:
  using Predicate = bool (*)(const DictField*);

  FieldsOfKind(const std::vector<DictField*>& fields, Predicate isOfKind)
      : fields_(fields), isOfKind_(isOfKind) {}

  std::size_t Count() const { return CountBefore(fields_.end()); }

  // Gives the place among the fields of this kind, by counting those that stand before the field.
  // In a list of computed A, record B and computed C, C has index 1 among the computed fields and
  // B has index 0 among the record fields.
  std::optional<std::size_t> IndexOf(const DictField* field) const {
    const auto position = std::find(fields_.begin(), fields_.end(), field);
    // The search must come before the test of kind, because the predicates dereference the field.
    // A null pointer, or one to a field that is no longer in the list, is thus turned away by its
    // address alone.
    if (position == fields_.end() || !isOfKind_(field)) return std::nullopt;
    return CountBefore(position);
  }

  DictField* At(std::size_t index) const {
    for (DictField* field : fields_) {
      // The index goes down only on a field of the kind, since && skips the decrement for the
      // others. With index 1 and the list A, B, C above, A lowers it to 0, B leaves it, and C is
      // returned.
      if (isOfKind_(field) && index-- == 0) return field;
    }
    return nullptr;
  }

 private:
  std::size_t CountBefore(std::vector<DictField*>::const_iterator end) const {
    return static_cast<std::size_t>(std::count_if(fields_.begin(), end, isOfKind_));
  }

  // A reference and not a copy, so an object of this class must not outlive the list. The methods
  // below make one for each call.
  const std::vector<DictField*>& fields_;
  Predicate isOfKind_;
};

bool IsComputed(const DictField* field) { return field->IsComputedField(); }
bool ComesWithRecord(const DictField* field) { return field->IsRecordField(); }

}  // namespace

bool Database::InsertFieldInUse(DictField* field, std::size_t index) {
  if (!field) return false;
  // A field that is already in use keeps its place, whatever index is asked for, and the answer is
  // still true.
  if (!IndexOfFieldInUse(field)) {
    // An index beyond the end is cut down to the size, because inserting past end() is undefined.
    const auto position = static_cast<std::ptrdiff_t>(std::min(index, fieldsInUse_.size()));
    fieldsInUse_.insert(fieldsInUse_.begin() + position, field);
  }
  return true;
}

// Takes only the pointer out of the list and does not delete the field. Nothing happens if the
// field is not in use.
void Database::RemoveFieldInUse(const DictField* field) { std::erase(fieldsInUse_, field); }

std::optional<std::size_t> Database::IndexOfFieldInUse(const DictField* field) const {
  const auto position = std::find(fieldsInUse_.begin(), fieldsInUse_.end(), field);
  if (position == fieldsInUse_.end()) return std::nullopt;
  return static_cast<std::size_t>(position - fieldsInUse_.begin());
}

DictField* Database::GetFieldInUse(std::size_t index) const {
  return index < fieldsInUse_.size() ? fieldsInUse_[index] : nullptr;
}

DictField* Database::FindFieldInUseById(ObjectId id) const {
  for (DictField* field : fieldsInUse_) {
    if (field->GetID() == id) return field;
  }
  return nullptr;
}

std::size_t Database::CountComputedFields() const {
  return FieldsOfKind(fieldsInUse_, IsComputed).Count();
}

std::optional<std::size_t> Database::IndexOfComputedField(const DictField* field) const {
  return FieldsOfKind(fieldsInUse_, IsComputed).IndexOf(field);
}

DictField* Database::GetComputedField(std::size_t index) const {
  return FieldsOfKind(fieldsInUse_, IsComputed).At(index);
}

std::size_t Database::CountRecordFields() const {
  return FieldsOfKind(fieldsInUse_, ComesWithRecord).Count();
}

std::optional<std::size_t> Database::IndexOfRecordField(const DictField* field) const {
  return FieldsOfKind(fieldsInUse_, ComesWithRecord).IndexOf(field);
}

DictField* Database::GetRecordField(std::size_t index) const {
  return FieldsOfKind(fieldsInUse_, ComesWithRecord).At(index);
}

}  // namespace tsdb
