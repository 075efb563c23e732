// The host's record selection as the engine's condition objects.
#pragma once

#include "driver/command/table_registry.h"
#include "tsdb/command.h"

namespace tsdb {

// Null when any part of the selection cannot be translated, such as a test of a formula field.
ComPtr<qe::ICondition> BuildEngineCondition(const DbNestedList& selection, const DictView& view,
                                            const EngineTableList& tables, qe::IEngine& engine);

constexpr DbConditionOperator MapConditionOperator(DbConditionOperator op) {
  return op >= kDbOperatorEqual && op <= kDbOperatorIsNull ? op : kDbOperatorAny;
}

}  // namespace tsdb
