// The groups of a report, and the summaries that formulas ask of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "formula/core/field_definition.h"
#include "foundation/objects/object.h"
#include "foundation/text/kstring.h"
#include "tsdb/value_types.h"

namespace tsdb {

// A group of the host's. The engine only hands it back.
class FLGroupInterface : public CKObject {};

// When a new group starts; the codes depend on the type of the group's field.
using FLGroupCondition = std::int32_t;

// How a formula names a group.
struct FLGroupSpec {
  FLFieldUse field;
  FLGroupCondition condition = 0;
};

enum class FLSummaryOperation : std::uint8_t {
  kSum = 0,
  kAverage = 1,
  kVariance = 2,
  kStdDev = 3,
  kMaximum = 4,
  kMinimum = 5,
  kCount = 6,
  kPopulationVariance = 7,
  kPopulationStdDev = 8,
  kDistinctCount = 9,
  kCorrelation = 10,
  kCovariance = 11,
  kWeightedAverage = 12,
  kMedian = 13,
  kPercentile = 14,
  kNthLargest = 15,
  kNthSmallest = 16,
  kMode = 17,
  kNthMostFrequent = 18,
};

// How a formula names a summary.
struct FLSummarySpec {
  FLGroupInterface* group = nullptr;  // may be the default group, which may be null
  FLFieldDefinitionInterface* field = nullptr;
  FLSummaryOperation operation = FLSummaryOperation::kSum;
  FLFieldDefinitionInterface* secondField = nullptr;
  std::uint16_t n = 0;                    // of a percentile or a rank
  FLGroupInterface* baseGroup = nullptr;  // of a percentage
  bool percentage = false;
};

// For hosts that use the usual names of the conditions, such as "monthly" and "every Yes". The
// look-up ignores case, and finds the empty name as 0 for every type.
std::optional<FLGroupCondition> FLLookUpGroupCondition(std::u16string_view name, DbValueType type);
// Empty for a code that the type does not have, and for the first condition of booleans.
KStringW FLGroupConditionName(DbValueType type, FLGroupCondition condition);

}  // namespace tsdb
