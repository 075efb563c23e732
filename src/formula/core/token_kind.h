// One numbering for the tokens of both syntaxes and for the nodes of the parse tree: most operator
// nodes are the operator's token with its operands attached.
//
// "(a, b)" names a node's first and second child; "token" marks a kind that no tree holds.
#pragma once

#include <cstdint>

namespace tsdb {

enum class FLTokenKind : std::int32_t {
  kInvalid = 0,    // token: a character that starts nothing, or a token that was refused
  kEndOfText = 1,  // token

  kNumberLiteral = 3,
  kBooleanLiteral = 4,
  kDateTimeLiteral = 5,
  kStringLiteral = 6,
  kField = 7,
  kFunctionName = 8,
  kOption = 9,        // token
  kOptionLoop = 10,   // (whole-number literal)
  kUnknownName = 11,  // token
  kFunction = 12,     // a custom function: (parameter list, body)
  kOptional = 13,     // an optional parameter: (variable, default)
  kVariable = 14,

  // Tokens of declarations.
  kShared = 15,
  kGlobal = 16,
  kLocal = 17,
  kDim = 18,
  kAs = 19,
  kNumberType = 20,
  kCurrencyType = 21,
  kBooleanType = 22,
  kDateType = 23,
  kTimeType = 24,
  kDateTimeType = 25,
  kStringType = 26,
  kRange = 27,
  kArray = 28,

  kAssign = 29,        // (variable, value)
  kSequence = 30,      // (statement, the remaining statements)
  kOpenParen = 31,     // token
  kCloseParen = 32,    // token
  kOpenBracket = 33,   // token
  kCloseBracket = 34,  // token
  kList = 35,          // (item, the remaining items)

  // Operators: (operand) or (left, right).
  kPercent = 36,
  kNot = 37,
  kMultiply = 38,
  kDivide = 39,
  kPower = 40,
  kIntegerDivide = 41,
  kMod = 42,
  kConcatenate = 43,
  kAdd = 44,
  kSubtract = 45,
  kToCurrency = 46,        // $, and the implicit conversion of a number
  kTo = 47,                // to
  kToExcludingLower = 48,  // _to
  kToExcludingUpper = 49,  // to_
  kToExcludingBoth = 50,   // _to_
  kUpTo = 51,              // upTo
  kUpToExcluding = 52,     // upTo_
  kUpFrom = 53,            // upFrom
  kUpFromExcluding = 54,   // upFrom_
  kIs = 55,                // token
  kIn = 56,
  kLess = 57,
  kGreater = 58,
  kGreaterOrEqual = 59,  // token: parsed as not (a < b)
  kLessOrEqual = 60,     // token: parsed as not (a > b)
  kEqual = 61,
  kNotEqual = 62,  // token: parsed as not (a = b)
  kAnd = 63,
  kOr = 64,
  kXor = 65,
  kEqv = 66,
  kImp = 67,

  // Keywords of statements; all but kIf and kFor are tokens.
  kIf = 68,  // also each case of a select: (condition, kBranches)
  kThen = 69,
  kElse = 70,
  kElseIf = 71,
  kEnd = 72,
  kDo = 73,
  kFor = 74,  // (list of kForControl, end and step; body)
  kWhile = 75,
  kUntil = 76,
  kLoop = 77,
  kExit = 78,
  kWend = 79,
  kNext = 80,
  kStep = 81,
  kSelect = 82,
  kCase = 83,
  kDefault = 84,
  kRem = 85,
  kLet = 86,
  kCall = 87,
  kLineBreak = 88,
  kColon = 89,

  kLike = 90,           // (text, pattern)
  kStartsWith = 91,     // (text, prefix)
  kRedim = 92,          // (variable, size)
  kRedimPreserve = 93,  // (variable, size); as a token, the keyword `preserve`

  // Literals that only the compiler makes.
  kCurrencyLiteral = 94,
  kWholeNumberLiteral = 95,
  kDateLiteral = 96,
  kTimeLiteral = 97,
  kNumberRangeLiteral = 98,
  kCurrencyRangeLiteral = 99,
  kWholeNumberRangeLiteral = 100,
  kDateRangeLiteral = 101,
  kTimeRangeLiteral = 102,
  kDateTimeRangeLiteral = 103,
  kStringRangeLiteral = 104,

  kVariableRead = 105,  // (variable)

  // Calls that the type checker turns into nodes of their own: (-, field) or (-, alert).
  kEvaluateAfter = 106,
  kPrevious = 107,
  kNextValue = 108,
  kPreviousIsNull = 109,
  kIsNull = 110,
  kNextIsNull = 111,
  kIsAlertEnabled = 112,
  kIsAlertTriggered = 113,
  kAlertMessage = 114,
  kAlert = 115,

  kArrayLiteral = 116,       // (element list)
  kFunctionCall = 117,       // (function name, argument list or none)
  kSubscript = 118,          // (value, index)
  kVariableSubscript = 119,  // (variable, index)
  kElementAssign = 120,      // (list of variable and index, value)
  kUnaryPlus = 121,          // (operand)
  kNegate = 122,             // (operand)
  kBranches = 123,           // (then, else or none)
  kWhileLoop = 124,          // (condition, body)
  kWhileWend = 125,          // (condition, body); cannot be left with Exit
  kDoWhileLoop = 126,        // (body, condition)
  kExitLoop = 127,
  kExitFor = 128,
  kExitFunction = 129,
  kForControl = 130,  // (counter, start)

  // Implicit conversions: (operand).
  kValueToRange = 131,
  kValueToArray = 132,
  kArrayToRangeArray = 133,
  kRangeToCurrency = 134,
  kArrayToCurrency = 135,
  kRangeArrayToCurrency = 136,
  kDateToStartOfDay = 137,
  kDateToEndOfDay = 138,
  kRangeToDateTime = 139,
  kArrayToDateTime = 140,
  kRangeArrayToDateTime = 141,
};

constexpr bool FLIsChainLink(FLTokenKind kind) {
  return kind == FLTokenKind::kSequence || kind == FLTokenKind::kList;
}

constexpr bool FLIsConversion(FLTokenKind kind) {
  return kind == FLTokenKind::kToCurrency ||
         (kind >= FLTokenKind::kValueToRange && kind <= FLTokenKind::kRangeArrayToDateTime);
}

}  // namespace tsdb
