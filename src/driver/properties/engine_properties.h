// Properties to and from the query engine's property objects. A failing engine call answers
// kDbFailed, and what was done until then stays. Lack of memory throws std::bad_alloc.
#pragma once

#include <span>

#include "platform/automation/variant.h"
#include "tsdb/peers/query_engine.h"
#include "tsdb/properties.h"
#include "tsdb/result_codes.h"

namespace tsdb {

// Adds a new engine property to `target` for each property.
DbResultCode PropertiesToComCollection(const DbPropertyCollection& properties,
                                       qe::ICollection* target, qe::IEngine& engine);
DbResultCode PropertyToCom(const DbProperty& property, qe::IProperty& target, qe::IEngine& engine);

// Appends to `properties`. One that does not convert is left out; the answer is that of the last.
DbResultCode ComCollectionToProperties(qe::ICollection* source, DbPropertyCollection& properties);
DbResultCode ComToProperty(qe::IProperty& source, DbProperty& property);

// A list becomes an array of VARIANTs. A range, a field and a parameter answer kDbFailed.
DbResultCode ComPropertyValueToVariant(const DbPropertyValue* value, Variant& variant);
// No values give an empty VARIANT.
DbResultCode ComPropertyValuesToVariant(std::span<const DbPropertyValue* const> values,
                                        Variant& variant);

// An array of bytes becomes a blob, and an array of VARIANTs a list of texts, with a null entry
// for each element that is no text.
DbResultCode VariantToPropertyValue(const VARIANT& variant, DbPropertyValue& value);

}  // namespace tsdb
