// Questions about report alerts, which are answered by running the alert's own formulas.
#pragma once

#include "formula/runtime/evaluator.h"

namespace tsdb {

bool PushIsAlertTriggered(FLEvaluator& evaluator, const FLReportAlertInterface& alert);
// The empty string unless the alert is triggered.
bool PushAlertMessage(FLEvaluator& evaluator, const FLReportAlertInterface& alert);

}  // namespace tsdb
