#include "dictionary/parameters/physical_param.h"

#include <algorithm>

#include "dictionary/parameters/param_description.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/physical/physical_sql_table.h"
#include "dictionary/storage/dictionary_stream.h"
#include "dictionary/storage/table_rows.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {
namespace {

constexpr std::size_t kNameUnits = PhysicalParam::kMaxNameLength + 1;

// The room for the value in a row of ppm and in the stream's record.
constexpr std::size_t kRowValueSize = 327;
constexpr std::size_t kRecordValueSize = 512;

}  // namespace

PhysicalParam::PhysicalParam(PhysicalSQLTable& table, ObjectId id)
    : CKObjectWithID(table.GetPhysicalDictionary().ResolveObjectId(id)), table_(table) {}

bool PhysicalParam::SetValue(ByteSpan bytes) {
  if (bytes.size() < value_.size()) return false;
  value_ = std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + GetValueLength());
  return true;
}

bool PhysicalParam::CopyValue(MutableByteSpan buffer) const {
  if (buffer.size() < value_.size()) return false;
  std::copy(value_.begin(), value_.end(), buffer.begin());
  return true;
}

bool PhysicalParam::LoadFromRecord(const ParamRow& row) {
  if (row.name.size() > kMaxNameLength || row.valueLength > kRowValueSize) return false;
  value_.assign(row.value.begin(), row.value.end());
  SetValueLength(row.valueLength);
  SetID(row.id);
  name_ = row.name;
  valueType_ = static_cast<std::int16_t>(row.valueType);
  precision_ = row.precision;
  scale_ = row.scale;
  return true;
}

bool PhysicalParam::LoadFromStream(TLVDescriptor& stream) {
  std::vector<std::uint8_t> record;
  if (!ReadRecord(stream, StreamTag::kParameter, record)) return false;

  ByteReader in(record);
  const ObjectId id = in.I32();
  const std::int16_t valueType = in.I16();
  const std::uint16_t valueLength = in.U16();
  const std::int32_t precision = in.I32();
  const std::uint16_t scale = in.U16();
  const KStringW name = in.WideText(kNameUnits);
  const ByteSpan value = in.Bytes(kRecordValueSize);
  if (!in.ok() || name.size() > kMaxNameLength || valueLength > value.size()) return false;

  value_.assign(value.begin(), value.begin() + valueLength);
  SetID(id);
  name_ = name;
  valueType_ = valueType;
  precision_ = precision;
  scale_ = scale;
  return true;
}

bool PhysicalParam::SaveToStream(TLVDescriptor& stream) const {
  if (value_.size() > kRecordValueSize) return false;
  ByteWriter out;
  out.I32(GetID()).I16(valueType_).U16(GetValueLength()).I32(precision_).U16(scale_);
  out.WideText(name_, kNameUnits).Bytes(value_).Zeros(kRecordValueSize - value_.size());
  return WriteRecord(stream, StreamTag::kParameter, out.bytes());
}

ParamDescription PhysicalParam::MakeValueRecord() const {
  ParamDescription description({static_cast<SqlType>(valueType_), precision_, scale_}, name_);
  if (!value_.empty()) description.AddValue({value_});
  return description;
}

bool PhysicalParam::LoadFromDescription(const ParamDescription& description) {
  const ParamValueList& values = description.GetValues();
  ParamBytes value = values.empty() ? ParamBytes() : values.front().first;
  if (value.size() > UINT16_MAX) return false;

  SetName(description.GetName());
  valueType_ = static_cast<std::int16_t>(description.GetType().sqlType);
  precision_ = description.GetType().precision;
  scale_ = description.GetType().scale;
  value_ = std::move(value);
  return true;
}

}  // namespace tsdb
