#include "driver/properties/property_value.h"

#include <utility>

#include "driver/values/convert.h"
#include "driver/values/value_readers.h"

namespace tsdb {
namespace {

// Takes `data` over.
void Replace(DbPropertyValue& value, DbValueKind kind, DbValueType type, void* data) noexcept {
  Clear(value);
  value.kind = kind;
  value.valueType = type;
  value.data = data;
}

template <class Record>
void ReplaceByCopy(DbPropertyValue& value, DbValueKind kind, DbValueType type,
                   const Record* source) {
  Replace(value, kind, type, source ? CopyRecord(source).release() : nullptr);
}

template <class Record>
ValuePtr MakeValue(DbValueKind kind, DbValueType type, RecordPtr<Record> data) {
  ValuePtr value = NewRecord<DbPropertyValue>();
  Replace(*value, kind, type, data.release());
  return value;
}

template <class Data>
const Data* DataOfKind(const DbPropertyValue& value, DbValueKind kind) {
  return value.kind == kind ? static_cast<const Data*>(value.data) : nullptr;
}

template <class T>
T ConvertScalar(const DbPropertyValue& value, DbValueType target, T fallback) {
  T converted;
  const DbResultCode result =
      ConvertHostValue({AsScalar(value), value.valueType}, &converted, target, sizeof converted);
  return result == kDbOk ? converted : fallback;
}

}  // namespace

ValuePtr MakeEmptyValue(DbValueType type) { return MakeScalarValue(type, nullptr); }

ValuePtr MakeScalarValue(DbValueType type, const void* data) {
  ValuePtr value = NewRecord<DbPropertyValue>();
  SetScalar(*value, type, data);
  return value;
}

ValuePtr MakeRangeValue(DbValueType type, const DbPropertyValue* lower, bool lowerIncluded,
                        const DbPropertyValue* upper, bool upperIncluded) {
  RecordPtr<DbValueRange> range = NewRecord<DbValueRange>();
  SetRecord(range->lower, lower ? CopyRecord(lower) : MakeEmptyValue(type));
  SetRecord(range->upper, upper ? CopyRecord(upper) : MakeEmptyValue(type));
  range->lowerIncluded = lowerIncluded;
  range->upperIncluded = upperIncluded;
  return MakeValue(kDbValueRange, type, std::move(range));
}

ValuePtr MakeListValue(DbValueType type, std::vector<ValuePtr> values) {
  RecordPtr<DbValueList> list = NewRecord<DbValueList>();
  list->count = static_cast<std::uint32_t>(values.size());
  list->values = ReleaseRecordList(std::move(values));
  return MakeValue(kDbValueList, type, std::move(list));
}

ValuePtr MakeTextListValue(std::span<const KStringW> texts) {
  std::vector<ValuePtr> values;
  for (const KStringW& text : texts) values.push_back(MakeScalarValue(kDbString, text.c_str()));
  return MakeListValue(kDbString, std::move(values));
}

ValuePtr MakeFieldValue(const DbFieldInfo& field) {
  return MakeValue(kDbValueField, field.valueType, CopyRecord(&field));
}

ValuePtr MakeParameterValue(const DbParameterInfo& parameter) {
  return MakeValue(kDbValueParameter, parameter.valueType, CopyRecord(&parameter));
}

RecordPtr<DbValueList> MakeValueList(std::uint32_t count) {
  std::vector<ValuePtr> values(count);
  for (ValuePtr& value : values) value = NewRecord<DbPropertyValue>();
  RecordPtr<DbValueList> list = NewRecord<DbValueList>();
  list->values = ReleaseRecordList(std::move(values));
  list->count = count;
  return list;
}

void Clear(DbPropertyValue& value) noexcept {
  void* data = std::exchange(value.data, nullptr);
  switch (std::exchange(value.kind, kDbValueEmpty)) {
    case kDbValueScalar: return FreeHostValue(data, value.valueType);
    case kDbValueRange: return FreeRecord(static_cast<DbValueRange*>(data));
    case kDbValueList: return FreeRecord(static_cast<DbValueList*>(data));
    case kDbValueField: return FreeRecord(static_cast<DbFieldInfo*>(data));
    case kDbValueParameter: return FreeRecord(static_cast<DbParameterInfo*>(data));
    default: return;
  }
}

DbResultCode Assign(DbPropertyValue& value, const DbPropertyValue* other) {
  if (!other) {
    Clear(value);
    return kDbOk;
  }
  const DbValueKind kind = other->kind;
  const DbValueType type = other->valueType;
  switch (kind) {
    case kDbValueEmpty:
    case kDbValueScalar: SetScalar(value, type, AsScalar(*other)); break;
    case kDbValueRange: ReplaceByCopy(value, kind, type, AsRange(*other)); break;
    case kDbValueList: ReplaceByCopy(value, kind, type, AsList(*other)); break;
    case kDbValueField: ReplaceByCopy(value, kind, type, AsField(*other)); break;
    case kDbValueParameter: ReplaceByCopy(value, kind, type, AsParameter(*other)); break;
    default: Clear(value); return kDbFailed;
  }
  return kDbOk;
}

void SetScalar(DbPropertyValue& value, DbValueType type, const void* data) {
  SetScalar(value, DuplicateHostValue(data, type));
}

void SetScalar(DbPropertyValue& value, HostValuePtr data) noexcept {
  const DbValueKind kind = data ? kDbValueScalar : kDbValueEmpty;
  Replace(value, kind, TypeOf(data), data.release());
}

void SetField(DbPropertyValue& value, const DbFieldInfo* field) {
  ReplaceByCopy(value, kDbValueField, field ? field->valueType : value.valueType, field);
}

void SetParameter(DbPropertyValue& value, const DbParameterInfo* parameter) {
  const DbValueType type = parameter ? parameter->valueType : value.valueType;
  ReplaceByCopy(value, kDbValueParameter, type, parameter);
}

const void* AsScalar(const DbPropertyValue& value) {
  return DataOfKind<void>(value, kDbValueScalar);
}

const DbValueRange* AsRange(const DbPropertyValue& value) {
  return DataOfKind<DbValueRange>(value, kDbValueRange);
}

const DbValueList* AsList(const DbPropertyValue& value) {
  return DataOfKind<DbValueList>(value, kDbValueList);
}

const DbFieldInfo* AsField(const DbPropertyValue& value) {
  return DataOfKind<DbFieldInfo>(value, kDbValueField);
}

const DbParameterInfo* AsParameter(const DbPropertyValue& value) {
  return DataOfKind<DbParameterInfo>(value, kDbValueParameter);
}

bool GetBool(const DbPropertyValue& value, bool fallback) {
  return ConvertScalar<DbFlag>(value, kDbBoolean, fallback) != 0;
}

std::int32_t GetInt(const DbPropertyValue& value, std::int32_t fallback) {
  return ConvertScalar(value, kDbInt32, fallback);
}

KStringW ToString(const DbPropertyValue& value) {
  const void* data = AsScalar(value);
  return data ? ReadAsText(data, value.valueType).value_or(KStringW()) : KStringW();
}

}  // namespace tsdb
