/*
 * Reads numbers in two degrees of strictness. FLReadAmount takes the currency symbol and the sign
 * off the ends, collects the digits and the point in a plain text, and refuses the whole if
 * anything is left over. FLReadLeadingNumber filters character by character and simply stops at
 * the first one that it cannot use.
 */
#include "formula/runtime/formatting/number_reading.h"

#include <cmath>
#include <utility>

#include "formula/core/values.h"
#include "foundation/text/characters.h"
#include "foundation/text/compare.h"
#include "foundation/text/number_parse.h"
#include "foundation/text/string_edit.h"

namespace tsdb {
namespace {

using View = std::u16string_view;

// These take something off either end, with the blanks that this uncovers, and answer whether it
// was there.

bool TakeMark(View& text, View mark) {
  // An empty mark is a prefix of every text, so it would count as found although nothing was
  // taken.
  if (mark.empty()) return false;
  if (CKStartsWith(text, mark, /*caseSensitive=*/false)) {
    text.remove_prefix(mark.size());
  } else if (CKEndsWith(text, mark, /*caseSensitive=*/false)) {
    text.remove_suffix(mark.size());
  } else {
    return false;
  }
  text = CKTrimmed(text);
  return true;
}

bool TakeCurrencySymbol(View& text, View symbol) {
  return TakeMark(text, symbol) || (symbol != u"$" && TakeMark(text, u"$"));
}

bool TakeNegativeSign(View& text) {
  if (text.starts_with(u'-')) {
    text.remove_prefix(1);
  } else if (text.ends_with(u'-')) {
    text.remove_suffix(1);
  } else if (text.starts_with(u'(') && text.ends_with(u')')) {
    // One character cannot be both brackets, so the text has at least two here and the length
    // cannot wrap.
    text = text.substr(1, text.size() - 2);
  } else {
    return false;
  }
  text = CKTrimmed(text);
  return true;
}

// Moves the digits at the start of the text to `digits`, and answers whether there were any.
bool MoveDigits(View& text, KStringW& digits) {
  const View run = text.substr(0, text.find_first_not_of(u"0123456789"));
  digits += run;
  text.remove_prefix(run.size());
  return !run.empty();
}

// A negative zero would be a value of its own.
double WithSign(double magnitude, bool negative) { return negative ? 0 - magnitude : magnitude; }

}  // namespace

std::optional<double> FLReadAmount(View text, const FLNumberFieldFormatInfo& format) {
  text = CKTrimmed(text);
  const bool hadSymbol = TakeCurrencySymbol(text, format.currencySymbol);
  const bool negative = TakeNegativeSign(text);
  // The symbol may stand outside the sign, as in "$-5", or inside it, as in "-$5" and "($5)",
  // where it is uncovered only now. It is taken once at most.
  if (!hadSymbol) TakeCurrencySymbol(text, format.currencySymbol);

  const View thousands = format.thousandsSeparator;
  KStringW plain;
  // A separator is passed over only when a digit follows, so that one at the end is left over and
  // refuses the text. The size of the groups does not matter.
  while (MoveDigits(text, plain) && text.starts_with(thousands) &&
         CKIsDigit(CKCharAt(text, thousands.size()))) {
    text.remove_prefix(thousands.size());
  }
  if (text.starts_with(format.decimalSeparator.view())) {
    text.remove_prefix(format.decimalSeparator.size());
    plain += u'.';
    MoveDigits(text, plain);
  }

  const ParsedNumber number = CKTextToDouble(plain);
  // Formulas hold numbers scaled, so it is the scaled value that must be finite, though the plain
  // one is returned.
  if (!text.empty() || !number.valid || !std::isfinite(number.value * kNumberScale)) {
    return std::nullopt;
  }
  return WithSign(number.value, negative);
}

double FLReadLeadingNumber(View text) {
  KStringW plain;
  bool hadPoint = false;
  bool negative = false;
  for (const char16_t character : text) {
    // A second point falls through to the break: "1.2.3" gives 1.2. A "-" only sets the sign and
    // does not end the digits, so "1-2" gives -12.
    if (CKIsDigit(character) || (character == u'.' && !std::exchange(hadPoint, true))) {
      plain += character;
    } else if (character == u'-' && !negative) {
      negative = true;
    } else if (!CKIsBlank(character)) {
      break;
    }
  }
  return WithSign(CKTextToDouble(plain).value, negative);
}

}  // namespace tsdb
