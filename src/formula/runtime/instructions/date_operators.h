// + and - on dates, times and date-times. What is null stays null, and its differences are 0.
#pragma once

#include "formula/runtime/evaluator.h"

namespace tsdb {

enum class FLDirection { kEarlier = -1, kLater = 1 };

// By whole days.
bool MoveDate(FLEvaluator& evaluator, FLDirection direction);
// By whole seconds, around midnight.
bool MoveTime(FLEvaluator& evaluator, FLDirection direction);
// By days, whose fraction is taken to the nearest second.
bool MoveDateTime(FLEvaluator& evaluator, FLDirection direction);

bool JoinDateAndTime(FLEvaluator& evaluator);

bool DateDifference(FLEvaluator& evaluator);
// The seconds from the right time forward to the left one.
bool TimeDifference(FLEvaluator& evaluator);
bool DateTimeDifference(FLEvaluator& evaluator);

}  // namespace tsdb
