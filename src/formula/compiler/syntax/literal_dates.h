// Dates and times that stand in a formula's text.
#pragma once

#include <optional>

#include "formula/core/parse_tree.h"

namespace tsdb {

// The text between two number signs, read as in the United States whatever the user's locale. A
// text that gives only a time has the null date.
std::optional<CKDateTime> FLParseDateTimeLiteral(const KStringW& text);

// These turn a call whose arguments are literals into the literal that CDate, CTime or CDateTime
// would make of them, without an evaluator. Where they cannot, they answer false and change
// nothing.
bool FLFoldDateConstructor(FLParseTreeNode& call);
bool FLFoldTimeConstructor(FLParseTreeNode& call);
bool FLFoldDateTimeConstructor(FLParseTreeNode& call);
// The same for exactly three numbers.
bool FLFoldYearMonthDay(FLParseTreeNode& call);
bool FLFoldHourMinuteSecond(FLParseTreeNode& call);

}  // namespace tsdb
