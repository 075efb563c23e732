// The values of fields, which the host supplies.
#pragma once

#include "formula/runtime/evaluator.h"

namespace tsdb {

enum class FLRecordPosition { kPrevious, kCurrent, kNext };

// Stops the run when the field has no value. A multi-valued field gives an array, a range-valued
// one a range.
bool PushFieldValue(FLEvaluator& evaluator, FLFieldDefinitionInterface& field,
                    FLRecordPosition record);
bool PushIsNull(FLEvaluator& evaluator, FLFieldDefinitionInterface& field, FLRecordPosition record);

}  // namespace tsdb
