// The special fields of a report that formulas name by calling a function.
#pragma once

#include <optional>

#include "formula/core/field_definition.h"
#include "formula/core/function_id.h"

namespace tsdb {

// None for a function that stands for no special field.
std::optional<FLSpecialField> FLSpecialFieldOf(FLFunctionId id);

}  // namespace tsdb
