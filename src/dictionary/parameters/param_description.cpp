#include "dictionary/parameters/param_description.h"

#include <algorithm>

#include "dictionary/parameters/driver_param_records.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/text/compare.h"

namespace tsdb {
namespace {

bool IsNullText(ByteSpan stored) {
  return stored.size() == (kNullParamText.size() + 1) * sizeof(char16_t) &&
         CKEqualNoCase(ByteReader(stored).WideText(), kNullParamText);
}

bool ValuesEqual(SqlType type, const PhysDbParamValue& a, const PhysDbParamValue& b) {
  if (a.isRange != b.isRange || !StoredValuesEqual(type, a.first, b.first)) return false;
  return !a.isRange ||
         (a.rangeOption == b.rangeOption && StoredValuesEqual(type, a.second, b.second));
}

template <typename Record, typename Describe>
std::optional<ParamDescriptionList> DescribeAll(std::span<const Record> records,
                                                Describe describe) {
  ParamDescriptionList list;
  for (const Record& record : records) {
    std::optional<ParamDescription> description = describe(record);
    if (!description) return std::nullopt;
    list.Append(std::move(*description));
  }
  return list;
}

}  // namespace

std::optional<ParamDescription> ParamDescription::FromDriverRecord(
    const DriverParamRecord& record) {
  if (record.size < sizeof record) return std::nullopt;
  ParamDescription description(record.type, record.name, record.fieldType, record.nullable);
  description.SetValueOrNull(record.value);
  if (record.isNull) description.SetNull(false);
  return description;
}

std::optional<ParamDescription> ParamDescription::FromDriverParamInfo(
    const DriverParamInfoRecord& record) {
  if (record.size < sizeof record) return std::nullopt;
  ParamDescription description(record.type, record.name, SqlTypeToFieldType(record.type.sqlType),
                               record.nullable, false, record.options);
  description.values_.assign(record.values.begin(), record.values.end());
  return description;
}

ParamDescription ParamDescription::FromShortRecord(const ShortParamRecord& record) {
  ParamDescription description(record.type, record.name, SqlTypeToFieldType(record.type.sqlType),
                               IsNullText(record.value));
  description.SetValueOrNull(record.value);
  return description;
}

void ParamDescription::SetNull(bool force) {
  nullable_ = nullable_ || force;
  if (!nullable_) return;
  values_.clear();
  isNull_ = true;
}

bool ParamDescription::SetValueFromText(std::u16string_view text) {
  values_.clear();
  isNull_ = false;
  if (nullable_ && CKEqualNoCase(text, kNullParamText)) {
    SetNull(false);
    return true;
  }
  return ParseText(text);
}

bool ParamDescription::ParseText(std::u16string_view text, bool keep) {
  std::optional<ParamBytes> stored = ParseParamValue(type_, text);
  if (stored) SetOnlyValue(keep ? std::move(*stored) : ParamBytes());
  return stored.has_value();
}

bool ParamDescription::SetValuesFromHost(DbValueType valueType, const ParamValueList& values) {
  values_.clear();
  isNull_ = nullable_ && values.empty();
  for (const PhysDbParamValue& value : values) {
    auto first = FormulaValueToParamValue(type_, valueType, value.first);
    auto second = value.isRange && !value.second.empty()
                      ? FormulaValueToParamValue(type_, valueType, value.second)
                      : ParamBytes();
    if (!first || !second) return false;
    AddValue({std::move(*first), std::move(*second), value.isRange, value.rangeOption});
  }
  return true;
}

bool ParamDescription::IsEqual(const ParamDescription& other) const {
  return type_ == other.type_ && fieldType_ == other.fieldType_ && nullable_ == other.nullable_ &&
         isNull_ == other.isNull_ && options_ == other.options_ &&
         std::equal(values_.begin(), values_.end(), other.values_.begin(), other.values_.end(),
                    [&](const auto& a, const auto& b) { return ValuesEqual(type_.sqlType, a, b); });
}

void ParamDescription::SetOnlyValue(ParamBytes stored) {
  values_ = {PhysDbParamValue{std::move(stored)}};
  isNull_ = false;
}

void ParamDescription::SetValueOrNull(const ParamBytes& stored) {
  if (nullable_ && IsNullText(stored)) return SetNull(false);
  SetOnlyValue(stored);
}

std::optional<KStringW> FormatParamValue(const ParamDescription& description) {
  if (description.IsNull()) return KStringW(kNullParamText);
  const SqlTypeInfo& info = DescribeSqlType(description.GetType().sqlType);
  if (info.form == StoredForm::kNone) return std::nullopt;

  const ParamValueList& values = description.GetValues();
  return FormatStoredValue(info.type, values.empty() ? ByteSpan() : values.front().first)
      .value_or(KStringW(info.placeholder));
}

std::optional<ParamDescriptionList> ParamDescriptionList::From(
    std::span<const DriverParamRecord> records) {
  return DescribeAll(records, ParamDescription::FromDriverRecord);
}

std::optional<ParamDescriptionList> ParamDescriptionList::From(
    std::span<const DriverParamInfoRecord> records) {
  return DescribeAll(records, ParamDescription::FromDriverParamInfo);
}

ParamDescriptionList ParamDescriptionList::From(std::span<const ShortParamRecord> records) {
  return *DescribeAll(records, ParamDescription::FromShortRecord);
}

void ParamDescriptionList::SetTag(std::int32_t tag) {
  for (ParamDescription& description : descriptions_) description.SetTag(tag);
}

void ParamDescriptionList::SetAllNull(bool force) {
  for (ParamDescription& description : descriptions_) description.SetNull(force);
}

bool ParamDescriptionList::IsEqual(const ParamDescriptionList& other) const {
  return std::equal(begin(), end(), other.begin(), other.end(),
                    [](const auto& a, const auto& b) { return a.IsEqual(b); });
}

}  // namespace tsdb
