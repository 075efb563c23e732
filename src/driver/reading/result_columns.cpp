#include "driver/reading/result_columns.h"

#include <cstdint>
#include <limits>

#include "dictionary/physical/physical_field.h"
#include "foundation/text/compare.h"
#include "query/joins/engine_access.h"

namespace tsdb {
namespace {

struct ColumnDescription {
  explicit ColumnDescription(qe::IField& column) {
    ThrowIfFailed(column.GetDescription(name.Receive(), heading.Receive(), &type, &length,
                                        qualifiedName.Receive(), &engineValue));
  }

  Bstr name;
  Bstr heading;
  DbValueType type = kDbUnset;
  ULONG length = 0;
  Bstr qualifiedName;
  ULONG engineValue = 0;
};

DbValueType RowsetValueType(DbValueType type) {
  const bool isKept = (type >= kDbInt8 && type <= kDbTime) || type == kDbMemo || type == kDbBlob ||
                      type == kDbDateTime || type == kDbUnset;
  return isKept ? type : kDbString;
}

RecordPtr<DbFieldInfo> DescribeColumn(qe::IField& column) {
  const ColumnDescription description(column);
  RecordPtr<DbFieldInfo> record = NewRecord<DbFieldInfo>();
  SetText(record->name, description.name.get());
  SetText(record->heading, description.heading.get());
  record->valueType = RowsetValueType(description.type);
  record->length = description.length;
  record->engineValue = description.engineValue;
  return record;
}

LONG CountColumns(qe::ICollection& columns) {
  LONG count = 0;
  ThrowIfFailed(columns.Count(&count));
  return count;
}

// The first column whose `text` is `sought`, ignoring case.
std::optional<LONG> PositionOf(qe::ICollection& columns, Bstr ColumnDescription::*text,
                               std::u16string_view sought) {
  const LONG count = CountColumns(columns);
  for (LONG index = 0; index < count; ++index) {
    const ColumnDescription description(*ResultColumnAt(columns, index));
    if (CKEqualNoCase((description.*text).view(), sought)) return index;
  }
  return std::nullopt;
}

}  // namespace

ComPtr<qe::IField> ResultColumnAt(qe::ICollection& columns, LONG index) {
  ComPtr<qe::IField> column;
  ThrowIfFailed(GetItemAt(columns, index, column));
  return column;
}

std::vector<RecordPtr<DbFieldInfo>> DescribeResultColumns(qe::ICollection& columns) {
  const LONG count = CountColumns(columns);
  if (count > std::numeric_limits<std::uint16_t>::max()) throw ComError(E_UNEXPECTED);

  std::vector<RecordPtr<DbFieldInfo>> records;
  for (LONG index = 0; index < count; ++index) {
    records.push_back(DescribeColumn(*ResultColumnAt(columns, index)));
  }
  return records;
}

ComPtr<qe::IField> FindResultColumn(qe::ICollection& columns, const PhysicalField& field) {
  ComPtr<qe::IField> column;
  if (GetItemNamed(columns, field.GetQualifiedName(), column) != S_OK) {
    GetItemNamed(columns, field.GetSafeQualifiedName(), column);
  }
  return column;
}

ComPtr<qe::IField> SearchResultColumns(qe::ICollection& columns, const PhysicalField& field) {
  const std::optional<LONG> position =
      PositionOf(columns, &ColumnDescription::qualifiedName, field.GetQualifiedName());
  return position ? ResultColumnAt(columns, *position) : nullptr;
}

std::optional<LONG> FindInputColumn(qe::ICollection& columns, const PhysicalField& field) {
  for (const KStringW& name : {field.GetQualifiedName(), field.GetSafeQualifiedName()}) {
    const auto position = PositionOf(columns, &ColumnDescription::qualifiedName, name);
    if (position) return position;
  }
  return PositionOf(columns, &ColumnDescription::name, field.GetName());
}

}  // namespace tsdb
