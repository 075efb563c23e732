// ToText, whose further arguments depend on what it is given first:
//
//   ToText(amount [, picture] [, decimals [, thousands separator [, decimal separator]]])
//   ToText(date [, picture])
//   ToText(time or date-time [, picture [, AM text [, PM text]]])
//   ToText(boolean or string)
//
// Whatever they leave open is taken from the host's formats.

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/call_site.h"
#include "formula/runtime/builtins/string_sizes.h"
#include "formula/runtime/call.h"
#include "formula/runtime/formatting/date_time_picture.h"
#include "formula/runtime/formatting/formatted_value.h"
#include "formula/runtime/formatting/number_picture.h"

namespace tsdb {
namespace {

using namespace builtin;
using Kind = FLStackValueKind;

// --- Checking ---

// Unlike kString, it has no error of its own for an array.
constexpr FLParameter kText =
    Optional({{Type::kString}, FormulaError::kStringRequired, FormulaError::kStringRequired});
// Whatever passes here, AmountToText tests the value again when it runs, for a whole number from 0
// to kMaxDecimals.
constexpr FLParameter kDecimals = Optional(WholeIfLiteral(kNumber));
// What is neither is taken for a picture that has gone wrong.
constexpr FLParameter kDecimalsInPlaceOfPicture =
    Optional(WholeIfLiteral({{Type::kNumber}, FormulaError::kStringRequired}));

// The type of the second argument chooses the signature. With a string there, ToText(x, picture,
// 2, ",", ".") has the decimals third; without one, ToText(x, 2, ",", ".") has them second, and
// everything after moves up one place. AmountToText makes the same choice from the kind of the
// value, so the two must change together.
bool CheckAmountArguments(FLCallSite& call) {
  return call.TypeOf(2) == Type::kString
             ? call.Matches({kAmount, kString, kDecimals, kText, kText})
             : call.Matches({kAmount, kDecimalsInPlaceOfPicture, kText, kText});
}

// The AM and PM texts are checked apart from the picture because a wrong type there is reported
// against the name of the function. The count must be checked first: it keeps the loop to
// arguments 3 and 4.
bool CheckTimeArguments(FLCallSite& call) {
  if (!call.RequireCount(1, 4) || !call.Require(2, kText)) return false;
  for (int amPm = 3; call.Has(amPm); ++amPm) {
    if (call.TypeOf(amPm) != Type::kString) {
      return call.Fail(FormulaError::kStringRequired, call.name());
    }
  }
  return true;
}

// The type of the first argument decides what may follow it. Arrays get an error of their own;
// whatever else has no case here is refused as not being a simple value.
bool CheckArguments(FLCallSite& call) {
  switch (call.TypeOf(1)) {
    case Type::kNumber:
    case Type::kCurrency: return CheckAmountArguments(call);
    case Type::kBoolean:
    case Type::kString: return call.RequireCount(1, 1);
    case Type::kDate: return call.Matches({kAnyDate, kText});
    case Type::kTime:
    case Type::kDateTime: return CheckTimeArguments(call);
    case Type::kNumberArray:
    case Type::kCurrencyArray: return call.Fail(FormulaError::kArrayNotAllowed, call.Argument(1));
    default: return call.Fail(FormulaError::kSimpleValueRequired, call.Argument(1));
  }
}

// Five is the most that any form takes: amount, picture, decimals and two separators. Each form
// then narrows it, so a string with two arguments passes the first test and fails RequireCount(1,
// 1). The result type is declared only once both checks have passed.
bool CheckToText(FLCallSite& call) {
  return call.RequireCount(1, 5) && CheckArguments(call) && call.Returns(Type::kString);
}

// --- Running ---

bool ReturnFormatted(FLCall& call, Status status, const KStringW& text) {
  // The text counts only when the status is kOk, so callers may pass one left empty or half made
  // by a failed formatter.
  return status == kOk ? call.ReturnCheckedString(text) : call.RaiseError(status);
}

// Starts from the host's format for the kind of amount, lays the given arguments over it and
// formats the number. With a picture, the digits so made are then formatted a second time.
bool AmountToText(FLCall& call, const FLCommonFieldFormatInfo& formats) {
  const FLNumberFieldFormatInfo& hostFormat =
      call.AmountKind(1) == Kind::kCurrency ? formats.currency : formats.number;
  // Every later position follows from this: with a picture, decimals and separators are arguments
  // 3, 4 and 5, otherwise 2, 3 and 4.
  const bool hasPicture = call.Argument(2).kind() == Kind::kString;
  const int decimalsAt = hasPicture ? 3 : 2;
  const FLSeparators separators = {call.StringOr(decimalsAt + 1, hostFormat.thousandsSeparator),
                                   call.StringOr(decimalsAt + 2, hostFormat.decimalSeparator)};

  // A picture takes plain digits, and puts the separators in itself.
  FLNumberFieldFormatInfo format = hostFormat;
  // The format is a copy, so the host's own settings are untouched by these changes.
  format.thousandsSeparator = hasPicture ? u"" : separators.thousands;
  format.decimalSeparator = hasPicture ? u"." : separators.decimal;
  // Without this argument the host's decimals and rounding both stand.
  if (call.Has(decimalsAt)) {
    // Both 2.5 and -1 come back empty here, and end as kBadDecimals.
    const std::optional<int> decimals =
        call.WholeNumber(decimalsAt, 0, FLNumberFieldFormatInfo::kMaxDecimals);
    if (!decimals) return call.RaiseError(FormulaError::kBadDecimals);
    format.SetDecimals(*decimals);
    // Rounding is a setting apart from the decimals, so it has to be moved along with them.
    format.SetRoundingForDecimals(*decimals);
  }

  FLFormattedFieldValue value;
  // The flag is true for any second argument, be it a picture or a number of decimals.
  const Status status = FormatNumber(call.Scaled(1), format, formats.zeroText, call.Has(2), value);
  // Only the digits go through the picture. The rest of what FormatNumber put in the value stays,
  // and GetText brings it together with the new digits.
  if (status == kOk && hasPicture) {
    const std::optional<KStringW> digits =
        FormatNumberByPicture(value.digits, call.String(2), separators);
    if (!digits) return call.RaiseError(FormulaError::kBadNumberPicture);
    value.digits = *digits;
  }
  return ReturnFormatted(call, status, value.GetText());
}

// Of a date, a time or a date-time.
bool ToTextByPicture(FLCall& call, const FLTimeFieldFormatInfo& timeFormat) {
  const std::u16string_view picture = call.String(2);
  const FLAmPmTexts amPm = {call.StringOr(3, timeFormat.amText),
                            call.StringOr(4, timeFormat.pmText)};
  // An empty picture is as much an error as one that cannot be applied. The code depends on the
  // kind of value, so each case passes its own.
  const auto finish = [&](const std::optional<KStringW>& text, Status badPicture) {
    return text && !picture.empty() ? call.ReturnCheckedString(*text) : call.RaiseError(badPicture);
  };

  switch (call.Argument(1).kind()) {
    case Kind::kDate:
      // The AM and PM texts are left out, since CheckArguments allows a date no more than a
      // picture.
      return finish(FormatDateByPicture(call.Date(1), picture), FormulaError::kBadDateText);
    case Kind::kTime:
      return finish(FormatTimeByPicture(call.Time(1), picture, amPm), FormulaError::kBadTimeText);
    case Kind::kDateTime:
      return finish(FormatDateTimeByPicture(call.DateTime(1), picture, amPm),
                    FormulaError::kBadDateTimeText);
    default: return call.RaiseInternalError();
  }
}

// The order of the tests matters. Amounts go first because their second argument need not be a
// picture; for the kinds after them, a second argument can only be one. What remains has a single
// argument and takes the host's format.
bool ToText(FLCall& call) {
  const FLCommonFieldFormatInfo& formats = call.host().GetFormats();
  const FLStackValue& value = call.Argument(1);
  if (value.IsNumeric()) return AmountToText(call, formats);
  if (call.Has(2)) return ToTextByPicture(call, formats.time);

  KStringW text;
  Status status = kOk;
  switch (value.kind()) {
    // The string already lies in the result's cell, so it is neither copied nor measured against
    // the length limit.
    case Kind::kString: return call.ReturnArgument(1);
    case Kind::kBoolean: status = FormatBoolean(value.boolean(), formats.boolean, text); break;
    case Kind::kDate: status = FormatDate(value.day(), formats.date, text); break;
    // FormatTime reports no status, so the initial kOk stands.
    case Kind::kTime: text = FormatTime(value.seconds(), formats.time); break;
    case Kind::kDateTime: status = FormatDateTime(value.dateTime(), formats, text); break;
    default: return call.RaiseInternalError();
  }
  return ReturnFormatted(call, status, text);
}

constexpr FLBuiltIn kRows[] = {
    Irregular(kToText, u"ToText", CheckToText, ToText).Alias(u"CStr").SizedBy(FLToTextSize),
};

}  // namespace

std::span<const FLBuiltIn> FLToTextBuiltIns() { return kRows; }

}  // namespace tsdb
