#include "driver/command/condition_values.h"

#include "driver/properties/property_value.h"
#include "driver/values/variants.h"
#include "platform/automation/safe_array.h"
#include "platform/com/com_ptr.h"

namespace tsdb {
namespace {

bool IsEmpty(const DbPropertyValue* value) {
  return !value || !value->data || value->kind == kDbValueEmpty;
}

KStringW FieldText(const DbFieldInfo& field) {
  KStringW text = field.table ? field.table->name : nullptr;
  if (!text.empty()) text += u'.';
  return text + field.name;
}

VARIANT_BOOL IsIncluded(std::int32_t flag) {
  return static_cast<DbFlag>(flag) != 0 ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant RangeToVariant(const DbValueRange& range, qe::IEngine& engine) {
  ComPtr<qe::IRange> created;
  ThrowIfFailed(engine.CreateRange(created.Receive()));
  ThrowIfFailed(created->SetLower(ScalarValueToVariant(range.lower)));
  ThrowIfFailed(created->SetLowerIncluded(IsIncluded(range.lowerIncluded)));
  ThrowIfFailed(created->SetUpper(ScalarValueToVariant(range.upper)));
  ThrowIfFailed(created->SetUpperIncluded(IsIncluded(range.upperIncluded)));
  return Variant::Dispatch(created.get());
}

Variant ToVariant(const DbPropertyValue* value, qe::IEngine& engine, int depth);

Variant ListToVariant(const DbValueList& list, qe::IEngine& engine, int depth) {
  if (depth > kDeepestCondition) throw ComError(E_UNEXPECTED);
  const auto values = Entries(list.count, list.values);
  SafeArrayPtr array(SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(values.size())));
  if (!array) throw ComError(E_OUTOFMEMORY);
  {
    const SafeArrayElements<VARIANT> elements(array.get());
    for (std::size_t i = 0; i < values.size(); ++i) {
      elements[i] = ToVariant(values[i], engine, depth + 1).Detach();
    }
  }
  return Variant::AdoptArray(VT_VARIANT, array.release());
}

Variant ToVariant(const DbPropertyValue* value, qe::IEngine& engine, int depth) {
  if (IsEmpty(value)) return {};
  if (const DbValueRange* range = AsRange(*value)) return RangeToVariant(*range, engine);
  if (const DbValueList* list = AsList(*value)) return ListToVariant(*list, engine, depth);
  return ScalarValueToVariant(value);
}

}  // namespace

Variant ScalarValueToVariant(const DbPropertyValue* value) {
  if (IsEmpty(value)) return {};
  if (const DbFieldInfo* field = AsField(*value)) return Variant::Text(FieldText(*field));
  if (const DbParameterInfo* parameter = AsParameter(*value)) {
    return Variant::Text(CKTextView(parameter->name));
  }

  Variant variant;
  const void* data = AsScalar(*value);
  if (!data || DbValueToVariant(data, value->valueType, variant) != kDbOk) {
    throw ComError(E_UNEXPECTED);
  }
  return variant;
}

Variant PropertyValueToVariant(const DbPropertyValue* value, qe::IEngine& engine) {
  return ToVariant(value, engine, 0);
}

}  // namespace tsdb
