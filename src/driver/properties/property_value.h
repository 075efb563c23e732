// A DbPropertyValue: making, changing, reading and comparing it. What allocates throws
// std::bad_alloc and leaves the value as it was.
#pragma once

#include <cstdint>
#include <span>

#include "driver/records/record.h"
#include "driver/values/host_value.h"
#include "foundation/text/kstring.h"
#include "tsdb/properties.h"
#include "tsdb/result_codes.h"

namespace tsdb {

using ValuePtr = RecordPtr<DbPropertyValue>;

// ---- Making. Everything passed by pointer or reference is copied.

ValuePtr MakeEmptyValue(DbValueType type);
// Empty for null data.
ValuePtr MakeScalarValue(DbValueType type, const void* data);
// A null bound becomes an empty value.
ValuePtr MakeRangeValue(DbValueType type, const DbPropertyValue* lower, bool lowerIncluded,
                        const DbPropertyValue* upper, bool upperIncluded);
ValuePtr MakeListValue(DbValueType type, std::vector<ValuePtr> values);
ValuePtr MakeTextListValue(std::span<const KStringW> texts);
ValuePtr MakeFieldValue(const DbFieldInfo& field);
ValuePtr MakeParameterValue(const DbParameterInfo& parameter);

// A list of `count` empty values.
RecordPtr<DbValueList> MakeValueList(std::uint32_t count);

// ---- Changing

// Makes the value empty; it keeps its type.
void Clear(DbPropertyValue& value) noexcept;

// A deep copy. Null makes the value empty; so does an unknown kind, which answers kDbFailed.
DbResultCode Assign(DbPropertyValue& value, const DbPropertyValue* other);

// Null data makes the value empty. The second form takes the data over, with its type.
void SetScalar(DbPropertyValue& value, DbValueType type, const void* data);
void SetScalar(DbPropertyValue& value, HostValuePtr data) noexcept;

// Null sets the kind and leaves no data.
void SetField(DbPropertyValue& value, const DbFieldInfo* field);
void SetParameter(DbPropertyValue& value, const DbParameterInfo* parameter);

// ---- Reading

// The data of a value of that kind; null for any other kind.
const void* AsScalar(const DbPropertyValue& value);
const DbValueRange* AsRange(const DbPropertyValue& value);
const DbValueList* AsList(const DbPropertyValue& value);
const DbFieldInfo* AsField(const DbPropertyValue& value);
const DbParameterInfo* AsParameter(const DbPropertyValue& value);

// A scalar, converted. Anything else, or a failed conversion, gives the fallback or the empty text.
bool GetBool(const DbPropertyValue& value, bool fallback);
std::int32_t GetInt(const DbPropertyValue& value, std::int32_t fallback);
KStringW ToString(const DbPropertyValue& value);

// `caseSensitive` applies to texts that are values; the names of fields and parameters always are.
bool PropertyValuesEqual(const DbPropertyValue* a, const DbPropertyValue* b, bool caseSensitive);

}  // namespace tsdb
