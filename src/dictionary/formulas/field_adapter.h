// How the formula engine sees the fields of a dictionary. Each field owns its adapter.
#pragma once

#include <cstdint>

#include "dictionary/model/dict_field.h"
#include "formula/core/field_definition.h"

namespace tsdb {

// The answers that are the same for both kinds of field.
template <class Interface>
class FieldAdapter : public Interface {
 public:
  explicit FieldAdapter(DictField& field) : field_(field) {}
  FieldAdapter(const FieldAdapter&) = delete;
  FieldAdapter& operator=(const FieldAdapter&) = delete;

  DictField& GetField() const { return field_; }

  bool HasAdjacentRecordValues() const final { return false; }
  bool IsPerRecordValue() const final { return true; }
  bool IsPrintTimeValue() const final { return false; }
  void AddUse() final { field_.AddUse(); }
  void RemoveUse() final { field_.RemoveUse(); }
  DbValueType GetValueType() const final { return field_.GetValueType(); }
  KStringW GetName() const final { return field_.GetName(); }
  KStringW GetDisplayText() const final { return {}; }
  KStringW GetFormulaReferenceText() const final { return {}; }

 private:
  DictField& field_;
};

class FLDatabaseFieldDefinitionImpl final
    : public FieldAdapter<FLDatabaseFieldDefinitionInterface> {
 public:
  using FieldAdapter::FieldAdapter;

  std::int32_t GetLength() const override;
};

// The field behind one of the two adapters; null for any other kind of definition.
DictField* FieldOfDefinition(const FLFieldDefinitionInterface& definition);

}  // namespace tsdb
