/*
 * Keeps each report field's own use count in step with the uses it has registered at the
 * dictionary's field.
 */
#include "query/database/report_field.h"

#include "dictionary/model/dict_field.h"

namespace tsdb {

void DictionaryField::SetDictField(DictField& field) {
  // Moves one use at a time; useCount_ itself stays the same.
  for (std::size_t use = 0; use < useCount_; ++use) {
    field_->RemoveUse();
    field.AddUse();
  }
  field_ = &field;
}

void DictionaryField::AddUse() {
  field_->AddUse();
  ++useCount_;
}

void DictionaryField::DropUse() {
  if (useCount_ == 0) return;
  field_->RemoveUse();
  --useCount_;
}

}  // namespace tsdb
