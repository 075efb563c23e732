// The codes of user function libraries in the terms of the formula language.
#pragma once

#include <cstdint>

#include "formula/core/value_type.h"
#include "formula/core/values.h"
#include "foundation/messages/status.h"
#include "tsdb/peers/user_functions.h"

namespace tsdb {

// The parameter code of exactly that type; 0 when it has none.
UFLParameterType FLValueTypeToUFLValueType(FLValueType type);

// The type of the values that a parameter is sent: currency for an amount. kInvalid for a code
// that is not assigned.
FLValueType UFLParameterToFLValueType(UFLParameterType parameter);
// Whether the parameter takes that type as it is; an amount also takes numbers.
bool UFLParameterAccepts(UFLParameterType parameter, FLValueType type);

// kInvalid for a code that is not assigned.
FLValueType UFLTypeToFLValueType(UFLResultType result);

// Turns "included" into "excluded", and back.
constexpr std::uint8_t UFLRangeFlagsFromFL(FLRangeBits bits) {
  return (bits ^ kBothIncluded) & (kBothIncluded | kNoUpperBound | kNoLowerBound);
}

// The message that stands for a return code; kOk for UFL_OK.
Status UFLResultMessage(UFLResult result);
// The same, recorded as the current error unless it says that memory has run out.
Status UFLResultToMessageId(UFLResult result);

}  // namespace tsdb
