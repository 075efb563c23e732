// One DbProperty. What allocates throws std::bad_alloc.
#pragma once

#include <cstdint>
#include <string_view>

#include "driver/properties/property_value.h"
#include "driver/records/record.h"
#include "foundation/text/kstring.h"
#include "tsdb/properties.h"
#include "tsdb/result_codes.h"

namespace tsdb {

using PropertyPtr = RecordPtr<DbProperty>;

// The property takes the value's type. Set its other texts with SetText.
PropertyPtr MakeProperty(std::u16string_view name, ValuePtr value);
PropertyPtr MakeTextProperty(std::u16string_view name, std::u16string_view text);
PropertyPtr MakeBoolProperty(std::u16string_view name, bool flag);

// Answers the sub-property as it now stands in `parent`.
DbProperty& AddSubProperty(DbProperty& parent, PropertyPtr property);
// Adds a copy; null adds nothing.
void AddSubProperty(DbProperty& parent, const DbProperty* property);

// As for the property's value, which a host may have left null.
bool GetBool(const DbProperty& property, bool fallback);
std::int32_t GetInt(const DbProperty& property, std::int32_t fallback);
KStringW GetValueString(const DbProperty& property);

// Each answers kDbFailed unless the property has that type.
DbResultCode SetBool(DbProperty& property, bool flag);
DbResultCode SetInt(DbProperty& property, std::int32_t number);
DbResultCode SetString(DbProperty& property, const char16_t* text);

// Stores a copy of `data`, which is of the property's type.
void SetScalar(DbProperty& property, const void* data);

}  // namespace tsdb
