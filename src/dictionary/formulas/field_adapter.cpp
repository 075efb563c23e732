#include "dictionary/formulas/field_adapter.h"

#include "dictionary/formulas/formula_adapter.h"

namespace tsdb {

// A dictionary gives a string's length in narrow characters, the engine counts the bytes of UTF-16.
std::int32_t FLDatabaseFieldDefinitionImpl::GetLength() const {
  const std::size_t unit = GetValueType() == kDbString ? sizeof(char16_t) : 1;
  return static_cast<std::int32_t>(GetField().GetLength() * unit);
}

DictField* FieldOfDefinition(const FLFieldDefinitionInterface& definition) {
  if (definition.IsDatabaseField()) {
    return &static_cast<const FLDatabaseFieldDefinitionImpl&>(definition).GetField();
  }
  if (definition.IsFormulaField()) {
    return &static_cast<const FLFormulaFieldDefinitionImpl&>(definition).GetField();
  }
  return nullptr;
}

}  // namespace tsdb
