// The values of the host's conditions as VARIANTs. A value that is null or has no data gives an
// empty one. What cannot be converted, and the engine's failures, are thrown as ComError.
#pragma once

#include "platform/automation/variant.h"
#include "tsdb/peers/query_engine.h"
#include "tsdb/properties.h"

namespace tsdb {

// How deeply conditions, and lists of values, may nest.
inline constexpr int kDeepestCondition = 500;

// A scalar as it is; a field as the text "Table.Field"; a parameter as its name.
Variant ScalarValueToVariant(const DbPropertyValue* value);

// Beyond those, a range as the engine's range object and a list as an array of VARIANTs.
Variant PropertyValueToVariant(const DbPropertyValue* value, qe::IEngine& engine);

}  // namespace tsdb
