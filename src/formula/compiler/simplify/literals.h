// From a computed value back to a tree.
#pragma once

#include "formula/core/parse_tree.h"
#include "formula/runtime/stack_value.h"

namespace tsdb {

// A literal, or an array of literals, all with that span. Null for a value that has no kind.
FLNodePtr FLNewConstant(const FLStackValue& value, FLSourceSpan span);

}  // namespace tsdb
