/*
 * Answers whether a report alert is triggered and what it says, by nested runs of the alert's
 * formulas whose results are read from their value buffers. Both functions go through IsTriggered
 * first, and return false without pushing when a nested run fails.
 */
#include "formula/runtime/instructions/alerts.h"

#include <optional>

namespace tsdb {
namespace {

// None when the condition fails.
std::optional<bool> IsTriggered(FLEvaluator& evaluator, const FLReportAlertInterface& alert) {
  // A disabled alert, or one without a condition, counts as not triggered and runs nothing.
  FLEvaluator::Formula* condition = alert.IsEnabled() ? alert.GetConditionFormula() : nullptr;
  if (!condition) return false;
  if (!evaluator.EvaluateNested(*condition)) return std::nullopt;
  const FLValueBuffer* result = condition->GetValueBuffer();
  // No buffer means that the condition ended without a value, which also counts as not triggered.
  return result && result->Get<std::int16_t>() != 0;
}

}  // namespace

bool PushIsAlertTriggered(FLEvaluator& evaluator, const FLReportAlertInterface& alert) {
  const std::optional<bool> triggered = IsTriggered(evaluator, alert);
  return triggered && evaluator.PushBoolean(*triggered);
}

bool PushAlertMessage(FLEvaluator& evaluator, const FLReportAlertInterface& alert) {
  const std::optional<bool> triggered = IsTriggered(evaluator, alert);
  if (!triggered) return false;
  if (!*triggered) return evaluator.PushString({});

  const KStringW defaultMessage = alert.GetDefaultMessage();
  FLEvaluator::Formula* formula = alert.GetMessageFormula();
  if (!formula || !formula->HasByteCode()) return evaluator.PushString(defaultMessage);

  FLDataValueInterface* attribute = nullptr;
  const Status status = evaluator.host().PrepareAlertMessage(*formula, defaultMessage, attribute);
  // The context of the nested run carries a bare pointer, so this must stay in scope until that
  // run is over.
  const FLDataValueRef held(attribute);
  if (status != kOk) return evaluator.RaiseError(status);
  if (!evaluator.EvaluateNested(*formula, {.defaultAttribute = attribute})) return false;

  const FLValueBuffer* message = formula->GetValueBuffer();
  return evaluator.PushString(message ? message->Text() : defaultMessage.view());
}

}  // namespace tsdb
