// Ordering two host values of one type.
#pragma once

#include "tsdb/value_types.h"

namespace tsdb {

// Answers -1, 0 or 1. Null sorts after any value, as do a null blob and a null interface. Texts go
// by the user's collation. Values of a type without a layout are all equal.
int CompareHostValues(const void* a, const void* b, DbValueType type, bool caseSensitive);

}  // namespace tsdb
