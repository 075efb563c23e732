#include "driver/properties/property.h"

#include <utility>

namespace tsdb {
namespace {

DbResultCode SetScalarIf(bool typeMatches, DbProperty& property, const void* data) {
  if (!typeMatches) return kDbFailed;
  SetScalar(property, data);
  return kDbOk;
}

}  // namespace

PropertyPtr MakeProperty(std::u16string_view name, ValuePtr value) {
  PropertyPtr property = NewRecord<DbProperty>();
  SetText(property->name, name);
  property->valueType = value->valueType;
  SetRecord(property->value, std::move(value));
  return property;
}

PropertyPtr MakeTextProperty(std::u16string_view name, std::u16string_view text) {
  return MakeProperty(name, MakeScalarValue(kDbString, KStringW(text).c_str()));
}

PropertyPtr MakeBoolProperty(std::u16string_view name, bool flag) {
  const DbFlag stored = flag;
  return MakeProperty(name, MakeScalarValue(kDbBoolean, &stored));
}

DbProperty& AddSubProperty(DbProperty& parent, PropertyPtr property) {
  if (!parent.subProperties) SetRecord(parent.subProperties, NewRecord<DbPropertyCollection>());
  return AppendEntry(parent.subProperties->count, parent.subProperties->items, std::move(property));
}

void AddSubProperty(DbProperty& parent, const DbProperty* property) {
  if (property) AddSubProperty(parent, CopyRecord(property));
}

bool GetBool(const DbProperty& property, bool fallback) {
  return property.value ? GetBool(*property.value, fallback) : fallback;
}

std::int32_t GetInt(const DbProperty& property, std::int32_t fallback) {
  return property.value ? GetInt(*property.value, fallback) : fallback;
}

KStringW GetValueString(const DbProperty& property) {
  return property.value ? ToString(*property.value) : KStringW();
}

DbResultCode SetBool(DbProperty& property, bool flag) {
  const DbFlag stored = flag;
  return SetScalarIf(property.valueType == kDbBoolean, property, &stored);
}

DbResultCode SetInt(DbProperty& property, std::int32_t number) {
  const bool isInt = property.valueType == kDbInt32 || property.valueType == kDbUInt32;
  return SetScalarIf(isInt, property, &number);
}

DbResultCode SetString(DbProperty& property, const char16_t* text) {
  return SetScalarIf(property.valueType == kDbString, property, text);
}

void SetScalar(DbProperty& property, const void* data) {
  SetRecord(property.value, MakeScalarValue(property.valueType, data));
}

}  // namespace tsdb
