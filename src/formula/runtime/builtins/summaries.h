// The summary form of a function, for the families whose functions also have one.
#pragma once

#include "formula/core/groups.h"
#include "formula/runtime/builtins/call_site.h"

namespace tsdb {

namespace parameters {

// What can be summarised.
inline constexpr FLParameter kSummarizedAmount = {
    kAmount.accepts, FormulaError::kAmountFieldRequired, FormulaError::kAmountFieldRequired};
inline constexpr FLParameter kAnySummarized = {kScalar.accepts, FormulaError::kFieldRequired,
                                               FormulaError::kFieldRequired};

}  // namespace parameters

// Checks the arguments (field [, group field [, condition]]), and puts the host's field for that
// summary in the call's place.
bool FLCheckSummary(FLCallSite& call, FLSummaryOperation operation, const FLParameter& field);

}  // namespace tsdb
