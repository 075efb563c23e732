// The keywords of both syntaxes, and the rules for the names that formulas choose.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "formula/core/formula_interface.h"
#include "formula/core/token_kind.h"

namespace tsdb {

inline constexpr std::size_t kMaxNameLength = 254;

// The host knows a custom function under this followed by its name.
inline constexpr std::u16string_view kCustomFunctionPrefix = u"!";
// A select statement keeps its selector in a local variable of this name and a number.
inline constexpr std::u16string_view kSelectVariablePrefix = u"__selectExprVar";
// In Basic syntax, the variable whose value is the formula's.
inline constexpr std::u16string_view kResultVariableName = u"Formula";

// Both find a name in any letter case.
std::optional<FLTokenKind> FLLookUpKeyword(std::u16string_view name, FLSyntax syntax);
std::optional<bool> FLLookUpTruthValue(std::u16string_view name);

// The same for all spellings of one variable's name.
std::u16string FLVariableKey(std::u16string_view name);
bool FLIsSameName(std::u16string_view a, std::u16string_view b);

// The text as a string literal of either syntax.
KStringW FLQuoted(std::u16string_view text);

bool FLIsNameStart(char16_t character);
bool FLIsNamePart(char16_t character);

// For hosts that edit formulas: every name of a syntax, separated by blanks; whether a name is
// taken in either syntax or by a user function; and whether a text has the form of a name.
KStringW FLKeywordList(FLSyntax syntax);
bool FLIsReservedName(FLFormulaInterface& host, std::u16string_view name);
bool FLIsValidIdentifier(std::u16string_view name);

}  // namespace tsdb
