/*
 * Spells a host value as formula text. The raw bytes first become an FLStackValue, whose kind then
 * selects the spelling: a word for a boolean, a call for dates and times, the bare text for a
 * string and an amount for the remaining kinds. The syntax changes only the prefix of a call and
 * whether currency is wrapped in one.
 */
#include "formula/runtime/formatting/formula_literal.h"

#include <algorithm>

#include "formula/runtime/formatting/formatted_value.h"
#include "formula/runtime/stack_value.h"
#include "foundation/text/number_format.h"

namespace tsdb {
namespace {

using Kind = FLStackValueKind;

// Serves a null date and a null time alike, so a DateTime with both parts null gets six zeros.
constexpr std::u16string_view kNullArguments = u"0, 0, 0";

// The second and the third have two digits.
KStringW Arguments(int first, int firstWidth, int second, int third) {
  const auto padded = [](int value, int width) {
    return CKStrFormatLong(value, /*zeroFill=*/true, width);
  };
  return padded(first, firstWidth) + u", " + padded(second, 2) + u", " + padded(third, 2);
}

KStringW DateArguments(CKDay day) {
  if (day == kNullDate) return kNullArguments;
  const CKDate date = CKDayToDate(day);
  return Arguments(date.year, 1, date.month, date.day);
}

// At five past nine the hour is "9" with a width of 1, as in Time, and "09" with a width of 2, as
// in DateTime.
KStringW TimeArguments(CKSeconds seconds, int hourWidth) {
  if (seconds == kNullTime) return kNullArguments;
  const CKTime time = CKSecondsToTime(CKNormaliseSeconds(seconds));
  return Arguments(time.hours, hourWidth, time.minutes, time.seconds);
}

KStringW Call(std::u16string_view type, const KStringW& arguments, FLLiteralSyntax syntax) {
  const KStringW prefix = syntax == FLLiteralSyntax::kTessera ? u"" : u"C";
  return prefix + type + u" (" + arguments + u")";
}

// Up to the last one that is not a zero.
int DecimalsNeeded(double scaled) {
  const KStringW text =
      CKStrFormatFixed(scaled, FLNumberFieldFormatInfo::kMaxDecimals, /*unscaled=*/false).text;
  const std::size_t point = text.view().find(u'.');
  if (point == std::u16string_view::npos) return 0;
  // In "1.2500" the point is at 1 and the last other digit at 3, which gives 2. In "3.000" the
  // search ends at the point itself, which gives 0.
  return static_cast<int>(text.view().find_last_not_of(u'0') - point);
}

std::optional<KStringW> AmountLiteral(const FLStackValue& amount, FLLiteralSyntax syntax) {
  FLNumberFieldFormatInfo format;
  // A grouping comma would read as one between arguments.
  format.grouping = false;
  // The format's own decimals are the minimum; a value that needs more raises them, so that its
  // digits are not rounded away.
  format.SetDecimals(std::max(format.decimals, DecimalsNeeded(amount.scaled())));
  format.SetRoundingForDecimals(format.decimals);

  FLFormattedFieldValue value;
  if (FormatNumber(amount.scaled(), format, {}, /*withArguments=*/false, value) != kOk) {
    return std::nullopt;
  }
  const bool isConverted = amount.kind() == Kind::kCurrency && syntax == FLLiteralSyntax::kBasic;
  return isConverted ? Call(u"Cur", value.GetText(), syntax) : value.GetText();
}

}  // namespace

std::optional<KStringW> FormatHostValueAsFormulaLiteral(DbValueType type, const void* bytes,
                                                        FLLiteralSyntax syntax) {
  if (!bytes) return KStringW();
  FLStackValue value;
  if (!value.SetHostValue(type, bytes)) return std::nullopt;

  switch (value.kind()) {
    case Kind::kBoolean: return value.boolean() ? u"True" : u"False";
    case Kind::kDate: return Call(u"Date", DateArguments(value.day()), syntax);
    case Kind::kTime: return Call(u"Time", TimeArguments(value.seconds(), 1), syntax);
    case Kind::kDateTime:
      return Call(u"DateTime",
                  DateArguments(value.day()) + u", " + TimeArguments(value.seconds(), 2), syntax);
    case Kind::kString: return value.text().Left(kMaxStringLength);
    default: return AmountLiteral(value, syntax);
  }
}

}  // namespace tsdb
