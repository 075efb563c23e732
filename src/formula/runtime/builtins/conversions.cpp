// The functions that make numbers of strings and booleans, and those that spell a number out.
// ToText has a file of its own.

#include <cmath>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/string_sizes.h"
#include "formula/runtime/call.h"
#include "formula/runtime/formatting/number_reading.h"
#include "formula/runtime/formatting/roman_numerals.h"
#include "formula/runtime/user_functions/manager.h"

namespace tsdb {
namespace {

using namespace builtin;
using Kind = FLStackValueKind;

// --- To numbers ---

// Numbers too are read by the currency format.
std::optional<double> ReadAmount(FLCall& call) {
  return FLReadAmount(call.String(1), call.host().GetFormats().currency);
}

// Shares its reader with ToAmount, so a string is called numeric exactly when ToNumber and CCur
// can convert it. Change the reading in one place and the test and the conversions stay in step.
bool IsNumeric(FLCall& call) { return call.ReturnBoolean(ReadAmount(call).has_value()); }

// One body serves ToNumber and CCur, and kResult decides whether the answer goes back as a number
// or as currency.
template <Kind kResult>
bool ToAmount(FLCall& call) {
  const Kind kind = call.Argument(1).kind();
  // The kind is settled before anything is read as a string. Only ToNumber lists a boolean among
  // its parameters, so this branch is there for it: true gives 1 and false gives 0.
  if (kind == Kind::kBoolean) return call.ReturnNumber(call.Boolean(1) ? 1 : 0, kResult);
  // Numbers and currency hand on their scaled value as it stands, with no trip through text.
  if (kind != Kind::kString) return call.ReturnScaled(call.Scaled(1), kResult);

  const std::optional<double> amount = ReadAmount(call);
  return amount ? call.ReturnNumber(*amount, kResult) : call.RaiseError(FormulaError::kNotNumeric);
}

// Has no error branch, unlike ToAmount: trailing text after the leading number does not stop it.
bool Val(FLCall& call) { return call.ReturnNumber(FLReadLeadingNumber(call.String(1))); }

// Anything but zero is true, negative amounts included.
bool CBool(FLCall& call) { return call.ReturnBoolean(call.Scaled(1) != 0); }

// --- To numerals and words ---

// Without its fraction; none unless that leaves a number from 0 to `largest`.
std::optional<int> Truncated(double number, int largest) {
  // The range is tested on the double, before the cast, because casting a double that does not fit
  // an int is undefined. 3.9 gives 3, and -0.5 gives 0, since it truncates to negative zero, which
  // passes >= 0. A NaN fails the comparisons and gives none.
  const double whole = std::trunc(number);
  return whole >= 0 && whole <= largest ? std::optional(static_cast<int>(whole)) : std::nullopt;
}

bool Roman(FLCall& call) {
  const std::optional<int> number = Truncated(call.Number(1), kLargestRomanNumber);
  if (!number) return call.RaiseInvalidArgument(u"Roman", 1);
  // A form left off counts as 0. Number and form are checked in turn, so the error names the first
  // one that is wrong.
  const std::optional<int> form = Truncated(call.NumberOr(2, 0), kShortestRomanForm);
  if (!form) return call.RaiseInvalidArgument(u"Roman", 2);
  return call.ReturnString(FLRomanNumeral(*number, *form));
}

// Turns two of the manager's load errors into the ones ToWords reports; any other status passes
// through unchanged.
Status ToWordsErrorOf(Status loadStatus) {
  switch (loadStatus) {
    case FormulaError::kToWordsLibraryMissing: return FormulaError::kToWordsUnavailable;
    case FormulaError::kManagerEntryPointMissing: return FormulaError::kToWordsLibraryInvalid;
    default: return loadStatus;
  }
}

// ToWords(amount [, decimals [, style]]).
bool ToWords(FLCall& call) {
  const FLUserFunctionManager* manager = call.host().GetUserFunctionManager();
  if (!manager) return call.RaiseError(FormulaError::kToWordsUnavailable);
  // Any status other than kOk ends the call here, before the library is asked for a translation.
  if (const Status status = manager->GetTSToWordsDLLLoadStatus()) {
    return call.RaiseError(ToWordsErrorOf(status));
  }

  const FLCommonFieldFormatInfo& formats = call.host().GetFormats();
  // The kind of the amount picks the format whose decimals apply when the second argument is left
  // off.
  const FLNumberFieldFormatInfo& format =
      call.AmountKind(1) == Kind::kCurrency ? formats.currency : formats.number;
  const std::optional<int> decimals =
      call.WholeNumberOr(2, format.decimals, 0, FLNumberFieldFormatInfo::kMaxDecimals);
  if (!decimals) return call.RaiseError(FormulaError::kBadDecimals);
  // The cheque style is both the default and the lowest value allowed; the capital style is the
  // highest.
  const std::optional<int> style =
      call.WholeNumberOr(3, UFL_WORDS_CHEQUE, UFL_WORDS_CHEQUE, UFL_WORDS_CAPITAL);
  if (!style) return call.RaiseError(FormulaError::kBadToWordsOption);

  const std::optional<KStringW> words =
      manager->TranslateNumberToWords(call.Number(1), *decimals, *style);
  return words ? call.ReturnCheckedString(*words)
               : call.RaiseError(FormulaError::kToWordsUnavailable);
}

// 3888 takes 15 letters: three for the thousands and four each for the hundreds, tens and units.
constexpr std::int64_t kRomanSize = FLSizeOfLength(15);  // MMMDCCCLXXXVIII
constexpr std::int64_t kWordsSize = 1400;

// Leaves out booleans, which is the one difference from the parameter of ToNumber below.
constexpr FLParameter kAmountOrString = {{Type::kNumber, Type::kCurrency, Type::kString},
                                         FormulaError::kStringRequired};
constexpr FLParameter kAmountBooleanOrString = {
    {Type::kNumber, Type::kCurrency, Type::kBoolean, Type::kString}, FormulaError::kStringRequired};

constexpr FLBuiltIn kRows[] = {
    Function(kIsNumeric, u"IsNumeric", Type::kBoolean, {kString}, IsNumeric).Alias(u"NumericText"),
    Function(kToNumber, u"ToNumber", Type::kNumber, {kAmountBooleanOrString},
             ToAmount<Kind::kNumber>)
        .Alias(u"CDbl"),
    Function(kCCur, u"CCur", Type::kCurrency, {kAmountOrString}, ToAmount<Kind::kCurrency>),
    Function(kVal, u"Val", Type::kNumber, {kString}, Val),
    Function(kCBool, u"CBool", Type::kBoolean, {kAmount}, CBool),
    Function(kRoman, u"Roman", Type::kString, {kNumber, Optional(kNumber)}, Roman)
        .SizedBy(FixedSize<kRomanSize>),
    Function(kToWords, u"ToWords", Type::kString,
             {kAmount, Optional(WholeIfLiteral(kNumber)), Optional(WholeIfLiteral(kNumber))},
             ToWords)
        .Uses(FLDependency::kToWords)
        .SizedBy(FixedSize<kWordsSize>),
};

}  // namespace

std::span<const FLBuiltIn> FLConversionBuiltIns() { return kRows; }

}  // namespace tsdb
