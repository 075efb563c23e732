#include "formula/runtime/formatting/number_picture.h"

#include <algorithm>

#include "formula/core/values.h"
#include "foundation/text/string_edit.h"

namespace tsdb {
namespace {

using View = std::u16string_view;

constexpr char16_t kNoDigit = u' ';

// A number or a picture, without its point.
struct Halves {
  View whole;
  View fraction;
};

Halves SplitAtPoint(View text) {
  const std::size_t point = text.find(u'.');
  if (point == View::npos) return {text, {}};
  return {text.substr(0, point), text.substr(point + 1)};
}

bool IsValid(Halves picture) {
  return !(picture.whole.empty() && picture.fraction.empty()) && !picture.whole.starts_with(u',') &&
         picture.whole.find_first_not_of(u"#0,") == View::npos &&
         picture.fraction.find_first_not_of(u"#0") == View::npos;
}

char16_t Fill(char16_t place, char16_t digit) {
  return place == u'0' && digit == kNoDigit ? u'0' : digit;
}

KStringW WholePart(View digits, View picture, View thousandsSeparator) {
  std::size_t places = picture.size() - std::count(picture.begin(), picture.end(), u',');
  KStringW text;
  if (digits.size() > places) text = digits.substr(0, digits.size() - places);

  bool started = !text.empty();
  for (const char16_t place : picture) {
    if (places == 0 || text.size() > kMaxStringLength) break;
    if (place == u',') {
      if (started) text += thousandsSeparator;
      continue;
    }
    const char16_t digit = places <= digits.size() ? digits[digits.size() - places] : kNoDigit;
    const char16_t written = Fill(place, digit);
    text += written;
    started = started || written != kNoDigit;
    --places;
  }
  return text;
}

}  // namespace

std::optional<KStringW> FormatNumberByPicture(View number, View picture, FLSeparators separators) {
  const Halves places = SplitAtPoint(picture);
  if (!IsValid(places)) return std::nullopt;

  const View mantissa = number.substr(0, number.find(u'e'));
  const View exponent = number.substr(mantissa.size());
  const Halves digits = SplitAtPoint(mantissa);

  KStringW text =
      WholePart(digits.whole, places.whole, exponent.empty() ? separators.thousands : View());
  if (!places.fraction.empty()) text += separators.decimal;
  for (std::size_t i = 0; i < places.fraction.size(); ++i) {
    text += Fill(places.fraction[i], i < digits.fraction.size() ? digits.fraction[i] : kNoDigit);
  }
  if (!exponent.empty()) {
    CKStrTrimRight(text);
    text += exponent;
  }
  return text;
}

}  // namespace tsdb
