#include "driver/properties/engine_properties.h"

#include <new>
#include <utility>

#include "driver/properties/property_collection.h"
#include "driver/values/variants.h"
#include "platform/automation/safe_array.h"
#include "query/joins/engine_access.h"

namespace tsdb {
namespace {

// An engine's sub-collections could form a circle.
constexpr int kDeepestNesting = 64;

template <class Operation>
DbResultCode FailOnComError(Operation operation) try {
  return operation();
} catch (const ComError&) {
  return kDbFailed;
}

DbResultCode ValuesToArray(std::span<const DbPropertyValue* const> values, Variant& variant) {
  SafeArrayPtr array(SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(values.size())));
  if (!array) throw std::bad_alloc();
  {
    const SafeArrayElements<VARIANT> elements(array.get());
    for (std::size_t i = 0; i < values.size(); ++i) {
      Variant element;
      if (ComPropertyValueToVariant(values[i], element) != kDbOk) return kDbFailed;
      elements[i] = element.Detach();
    }
  }
  variant = Variant::AdoptArray(VT_VARIANT, array.release());
  return kDbOk;
}

DbResultCode ArrayToTextList(SAFEARRAY* array, DbPropertyValue& value) {
  std::vector<ValuePtr> texts;
  for (const VARIANT& element : SafeArrayElements<const VARIANT>(array)) {
    const bool isText = element.vt == VT_BSTR;
    texts.push_back(isText ? MakeScalarValue(kDbString, BstrView(element.bstrVal).data())
                           : nullptr);
  }
  std::swap(value, *MakeListValue(kDbString, std::move(texts)));
  return kDbOk;
}

DbResultCode ArrayToBlob(const VARIANT& variant, DbPropertyValue& value) {
  HostValuePtr blob = NewHostValue(kDbBlob, sizeof(HGLOBAL));
  HGLOBAL& block = *static_cast<HGLOBAL*>(blob.get());
  const DbResultCode result = VariantToBlob(variant, block);
  if (block) SetScalar(value, std::move(blob));
  return result;
}

void ReadText(qe::IProperty& source, HRESULT (WINAPI qe::IProperty::*getter)(BSTR*),
              char16_t*& member) {
  Bstr text;
  ThrowIfFailed((source.*getter)(text.Receive()));
  SetText(member, text.get());
}

DbResultCode ReadProperty(qe::IProperty& source, DbProperty& property, int depth);

DbResultCode ReadSubProperties(qe::ICollection& source, DbProperty& parent, int depth) {
  LONG count = 0;
  ThrowIfFailed(source.Count(&count));
  for (LONG index = 0; index < count; ++index) {
    ComPtr<qe::IProperty> item;
    ThrowIfFailed(GetItemAt(source, index, item));
    if (!item) continue;
    PropertyPtr property = NewRecord<DbProperty>();
    const DbResultCode result = ReadProperty(*item, *property, depth + 1);
    if (result != kDbOk) return result;
    AddSubProperty(parent, std::move(property));
  }
  return kDbOk;
}

DbResultCode ReadProperty(qe::IProperty& source, DbProperty& property, int depth) {
  if (depth > kDeepestNesting) return kDbFailed;
  ReadText(source, &qe::IProperty::GetName, property.name);
  ReadText(source, &qe::IProperty::GetDisplayName, property.displayName);
  ReadText(source, &qe::IProperty::GetDescription, property.description);
  ThrowIfFailed(source.GetType(&property.valueType));
  ThrowIfFailed(source.GetFlags(&property.flags));

  Variant variant;
  ThrowIfFailed(source.GetValue(&variant));
  if (!property.value) SetRecord(property.value, NewRecord<DbPropertyValue>());
  const DbResultCode result = VariantToPropertyValue(variant, *property.value);
  if (result != kDbOk) return result;

  ComPtr<qe::ICollection> subProperties;
  ThrowIfFailed(source.SubProperties(subProperties.Receive()));
  return subProperties ? ReadSubProperties(*subProperties, property, depth) : kDbOk;
}

}  // namespace

DbResultCode PropertiesToComCollection(const DbPropertyCollection& properties,
                                       qe::ICollection* target, qe::IEngine& engine) {
  if (!target) return kDbFailed;
  for (const DbProperty* property : Entries(properties)) {
    if (!property) continue;
    ComPtr<qe::IProperty> created;
    if (FAILED(engine.CreateProperty(created.Receive())) || !created) return kDbFailed;
    if (FAILED(target->Add(created.get()))) return kDbFailed;
    const DbResultCode result = PropertyToCom(*property, *created, engine);
    if (result != kDbOk) return result;
  }
  return kDbOk;
}

DbResultCode PropertyToCom(const DbProperty& property, qe::IProperty& target, qe::IEngine& engine) {
  return FailOnComError([&] {
    ThrowIfFailed(target.SetName(property.name));
    ThrowIfFailed(target.SetDisplayName(property.displayName));
    ThrowIfFailed(target.SetDescription(property.description));
    ThrowIfFailed(target.SetType(property.valueType));

    Variant value;
    DbResultCode result = ComPropertyValueToVariant(property.value, value);
    if (result != kDbOk) return result;
    ThrowIfFailed(target.SetValue(value));

    if (property.subProperties) {
      ComPtr<qe::ICollection> subProperties;
      ThrowIfFailed(target.SubProperties(subProperties.Receive()));
      result = PropertiesToComCollection(*property.subProperties, subProperties.get(), engine);
      if (result != kDbOk) return result;
    }
    ThrowIfFailed(target.SetFlags(property.flags));
    return kDbOk;
  });
}

DbResultCode ComCollectionToProperties(qe::ICollection* source, DbPropertyCollection& properties) {
  if (!source) return kDbFailed;
  return FailOnComError([&] {
    LONG count = 0;
    ThrowIfFailed(source->Count(&count));
    DbResultCode result = kDbOk;
    for (LONG index = 0; index < count; ++index) {
      ComPtr<qe::IProperty> item;
      ThrowIfFailed(GetItemAt(*source, index, item));
      if (!item) continue;
      PropertyPtr property = NewRecord<DbProperty>();
      result = ComToProperty(*item, *property);
      if (result == kDbOk) Append(properties, std::move(property));
    }
    return result;
  });
}

DbResultCode ComToProperty(qe::IProperty& source, DbProperty& property) {
  return FailOnComError([&] { return ReadProperty(source, property, 0); });
}

DbResultCode ComPropertyValueToVariant(const DbPropertyValue* value, Variant& variant) {
  variant.Clear();
  if (!value || !value->data || value->kind == kDbValueEmpty) return kDbOk;
  if (const void* data = AsScalar(*value)) {
    return HostValueToVariant(data, value->valueType, variant);
  }
  const DbValueList* list = AsList(*value);
  return list ? ValuesToArray(Entries(list->count, list->values), variant) : kDbFailed;
}

DbResultCode ComPropertyValuesToVariant(std::span<const DbPropertyValue* const> values,
                                        Variant& variant) {
  variant.Clear();
  return values.empty() ? kDbOk : ValuesToArray(values, variant);
}

DbResultCode VariantToPropertyValue(const VARIANT& variant, DbPropertyValue& value) {
  Clear(value);
  if (variant.vt == (VT_ARRAY | VT_VARIANT)) {
    return FailOnComError([&] { return ArrayToTextList(variant.parray, value); });
  }
  if (variant.vt == (VT_ARRAY | VT_UI1)) return ArrayToBlob(variant, value);

  HostValuePtr data;
  const DbResultCode result = VariantToNewHostValue(variant, data);
  if (result == kDbOk) SetScalar(value, std::move(data));
  return result;
}

}  // namespace tsdb
