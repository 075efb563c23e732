// FormatNumber of formatted_value.h.

#include <algorithm>
#include <cmath>

#include "formula/runtime/formatting/formatted_value.h"
#include "formula/runtime/scaled_numbers.h"
#include "foundation/errors/current_error.h"
#include "foundation/messages/formula_messages.h"
#include "foundation/text/number_format.h"

namespace tsdb {
namespace {

using Format = FLNumberFieldFormatInfo;

// A scaled number holds this many decimals of the real value in its whole part, so 12.34 is stored
// as 1234.
constexpr int kDecimalsOfScale = 2;
constexpr double kSmallestScientific = 1e17;

double ApplyRounding(double scaled, int roundingCode) {
  if (roundingCode < 1 || roundingCode > Format::kLastRoundingCode) return scaled;
  // kRoundToWhole itself gives 0 decimals, a smaller code gives more, and a larger one would give
  // a negative count.
  const int decimals = Format::kRoundToWhole - roundingCode;
  if (decimals <= kDecimalsOfScale) return RoundScaled(scaled, decimals);

  // Only the fraction is scaled up, so that a large value keeps its digits.
  double whole = 0;
  // For 1234.5678, which stands for 12.345678, and 3 decimals, the whole part 1234 is left alone
  // and 0.5678 becomes 0.6. The sum 1234.6 stands for 12.346.
  const double fraction = std::modf(scaled, &whole);
  return whole + RoundScaled(fraction, decimals);
}

bool HasZeroValueText(const Format& format, std::u16string_view zeroText) {
  // The format's own text counts only if it is set and differs from the one the caller passes.
  return format.zeroValueText != Format::kNoZeroValueText && format.zeroValueText != zeroText;
}

// The three runs of "12.5e+017". The last one starts with its "e".
struct Digits {
  KStringW whole;
  KStringW fraction;
  KStringW exponent;
};

Digits DigitsOf(double scaled, int decimals) {
  // The limit applies to the real value, so the scale is divided out first.
  const bool isScientific = std::fabs(scaled / kNumberScale) >= kSmallestScientific;
  const KStringW text = isScientific
                            ? CKStrFormatScientific(scaled, decimals, /*unscaled=*/false).text
                            : CKStrFormatFixed(scaled, decimals, /*unscaled=*/false).text;
  const KStringW mantissa = text.Left(text.view().find(u'e'));
  const KStringW whole = mantissa.Left(mantissa.view().find(u'.'));
  // In "12.5e+017" the mantissa is "12.5" and the whole part "12". The fraction starts one further
  // on, past the point, and the exponent is what follows the mantissa.
  return {whole, mantissa.Mid(whole.size() + 1), text.Mid(mantissa.size())};
}

KStringW Grouped(std::u16string_view digits, std::u16string_view separator) {
  constexpr std::size_t kGroupSize = 3;
  KStringW text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Counts the digits still to come: in "1234567" a separator goes in with 6 and with 3 left.
    // The test of i keeps "123" from starting with one.
    if (i > 0 && (digits.size() - i) % kGroupSize == 0) text += separator;
    text += digits[i];
  }
  return text;
}

KStringW WriteDigits(const Digits& digits, int decimals, const Format& format) {
  KStringW text = format.grouping ? Grouped(digits.whole, format.thousandsSeparator) : digits.whole;
  if (decimals > 0) {
    // The zero is dropped only when decimals follow, so 0.50 can become ".50" but a bare 0 stays
    // "0".
    if (!format.leadingZero && text == u"0") text.Clear();
    text.Append(format.decimalSeparator).Append(digits.fraction);
    // The fraction is shorter than asked when the rounding left fewer decimals: "23" shown with 4
    // becomes "2300". The exponent must come after these zeros.
    for (int i = static_cast<int>(digits.fraction.size()); i < decimals; ++i) text += u'0';
  }
  return text.Append(digits.exponent);
}

void AddCurrencySymbol(const Format& format, FLFormattedFieldValue& value) {
  const bool leading = format.IsSymbolLeading();
  if (format.symbolMode == FLCurrencySymbolMode::kFixed) {
    (leading ? value.outerPrefix : value.outerSuffix) += format.currencySymbol;
  } else if (format.symbolMode == FLCurrencySymbolMode::kFloating) {
    (leading ? value.innerPrefix : value.innerSuffix) += format.currencySymbol;
  }
}

// A sign stands next to the digits unless the format wants it beyond the currency symbol.
void AddLeadingSign(char16_t sign, const Format& format, FLFormattedFieldValue& value) {
  // The symbol is already in place, so appending puts the sign after it, as in "$-5", while
  // inserting at the front below gives "-$5".
  if (format.symbolPosition != FLCurrencyPosition::kLeadingSignOutside) {
    value.innerPrefix += sign;
    return;
  }
  const bool isFixed = format.symbolMode == FLCurrencySymbolMode::kFixed;
  (isFixed ? value.outerPrefix : value.innerPrefix).Insert(0, sign);
}

void AddTrailingSign(char16_t sign, const Format& format, FLFormattedFieldValue& value) {
  // The mirror image of AddLeadingSign: "5-$" here, and "5$-" when the sign goes outside.
  if (format.symbolPosition != FLCurrencyPosition::kTrailingSignOutside) {
    value.innerSuffix.Insert(0, sign);
    return;
  }
  const bool isFixed = format.symbolMode == FLCurrencySymbolMode::kFixed;
  (isFixed ? value.outerSuffix : value.innerSuffix) += sign;
}

void AddNegativeSign(const Format& format, FLFormattedFieldValue& value) {
  switch (format.negativeFormat) {
    case FLNegativeFormat::kLeadingMinus: AddLeadingSign(u'-', format, value); break;
    case FLNegativeFormat::kTrailingMinus: AddTrailingSign(u'-', format, value); break;
    case FLNegativeFormat::kParentheses:
      // Each half picks its own place. If only the leading sign goes outside a floating symbol,
      // the result is "($5)".
      AddLeadingSign(u'(', format, value);
      AddTrailingSign(u')', format, value);
      break;
    case FLNegativeFormat::kNoSign: break;
  }
}

}  // namespace

Status FormatNumber(double scaled, const Format& format, std::u16string_view zeroText,
                    bool withArguments, FLFormattedFieldValue& value) {
  value = {};
  // Rounding comes first, so a small negative value that rounds to zero gets the text for zero and
  // no sign. The check for finite numbers follows it and also catches a result that overflowed.
  scaled = ApplyRounding(scaled, format.roundingCode);
  if (!std::isfinite(scaled)) return CKSetError(FormulaError::kCannotFormatNumber);

  const int decimals = std::clamp(format.decimals, 0, Format::kMaxDecimals);
  if (scaled == 0 && HasZeroValueText(format, zeroText)) {
    value.digits = format.zeroValueText;
    // One blank for each decimal that a number would show.
    for (int i = 0; i < decimals; ++i) value.digits += u' ';
  } else {
    // Decimals that the rounding leaves and the format does not show are cut, not rounded again.
    const int rounded = format.RoundingDecimals();
    // The cut value replaces the old one, so -0.006 cut to two decimals gets no sign below. It
    // does not get the text for zero, as that was decided before.
    if (decimals < rounded) scaled = TruncateScaled(scaled, decimals);
    // Asks for no more decimals than the rounding left; WriteDigits fills the rest with zeros.
    // Rounded to 2 and shown with 4, 1.23 is "1.2300".
    const int significant = rounded > 0 ? std::min(decimals, rounded) : decimals;
    value.digits = WriteDigits(DigitsOf(scaled, significant), decimals, format);
  }

  // The symbol has to go in before the sign, which is placed relative to it.
  if (withArguments || !format.hideSymbolWithoutArguments) AddCurrencySymbol(format, value);
  // With reverseSign the positive values carry the negative marks. Zero has none either way.
  if (format.reverseSign ? scaled > 0 : scaled < 0) AddNegativeSign(format, value);
  return kOk;
}

}  // namespace tsdb
