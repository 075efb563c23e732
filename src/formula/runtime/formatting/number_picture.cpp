/*
 * Writes an unsigned number through a picture, and works out how long such a text can get. Number
 * and picture are both split at the point. Whole digits are matched to places from the right,
 * after the picture has been widened if it is too short; decimals are matched from the left. The
 * length functions model the same widening and the same use of separators, so a change to what
 * WholePart or WithRoomFor writes must be carried over to them.
 */
#include "formula/runtime/formatting/number_picture.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "formula/core/values.h"
#include "foundation/text/string_edit.h"

namespace tsdb {
namespace {

using View = std::u16string_view;

// It is also the blank that gets written, so Fill can hand it back unchanged for a "#".
constexpr char16_t kNoDigit = u' ';

// A number or a picture, without its point.
struct Halves {
  View whole;
  View fraction;
};

Halves SplitAtPoint(View text) {
  const std::size_t point = text.find(u'.');
  if (point == View::npos) return {text, {}};
  // Only the first point splits. A second one stays in the fraction, where IsValid refuses it.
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

bool IsPlace(char16_t c) { return c != u','; }

// A picture with room for `digits` whole digits: the places it lacks are added on the left as
// "#", grouped as its leftmost group is.
std::u16string WithRoomFor(View picture, std::size_t digits) {
  const std::size_t places = std::count_if(picture.begin(), picture.end(), IsPlace);
  if (digits <= places) return std::u16string(picture);

  const std::size_t comma = picture.find(u',');
  std::size_t group = 0;
  std::size_t groupEnd = 0;  // the place, counted from the right, just left of the comma
  if (comma != View::npos) {
    const View rest = picture.substr(comma + 1);
    group =
        std::count_if(rest.begin(), rest.begin() + std::min(rest.find(u','), rest.size()), IsPlace);
    // For "#,##0" and 7 digits there are 4 places, the group is 3 and groupEnd is 4. Place 7 gets
    // a comma after it since 7 - 4 divides by 3, places 6 and 5 do not, and the result is
    // "#,###,##0". IsValid has refused a leading comma, so groupEnd is at most `places` and the
    // subtraction below cannot wrap.
    groupEnd = places - std::count_if(picture.begin(), picture.begin() + comma, IsPlace) + 1;
  }

  std::u16string extended;
  for (std::size_t place = digits; place > places; --place) {
    extended += u'#';
    // Two commas side by side, as in "#,,0", make a group of zero, which must not reach the
    // remainder.
    if (group != 0 && (place - groupEnd) % group == 0) extended += u',';
  }
  return extended += picture;
}

KStringW WholePart(View digits, View givenPicture, View thousandsSeparator) {
  const std::u16string picture = WithRoomFor(givenPicture, digits.size());
  std::size_t places = std::count_if(picture.begin(), picture.end(), IsPlace);
  KStringW text;
  bool started = false;
  for (const char16_t place : picture) {
    if (places == 0 || text.size() > kMaxStringLength) break;
    if (place == u',') {
      // A separator is dropped while only blanks have been written: 12 in "#,##0" gives two blanks
      // and "12", but in "0,000" it gives "0,012".
      if (started) text += thousandsSeparator;
      continue;
    }
    // `places` counts those still to fill, this one included, so it is also the digit's position
    // from the right.
    const char16_t digit = places <= digits.size() ? digits[digits.size() - places] : kNoDigit;
    const char16_t written = Fill(place, digit);
    text += written;
    started = started || written != kNoDigit;
    --places;
  }
  return text;
}

std::size_t CappedLength(std::uint64_t length) {
  return static_cast<std::size_t>(std::min<std::uint64_t>(length, kMaxStringLength));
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
    // Places without a digit have left blanks at the end, which would part the exponent from the
    // number: "1.2e+017" in "0.###" must give "1.2e+017".
    CKStrTrimRight(text);
    text += exponent;
  }
  return text;
}

std::optional<std::size_t> MaxNumberPictureLength(View picture, std::size_t wholeDigits,
                                                  FLSeparatorLengths separators) {
  const Halves places = SplitAtPoint(picture);
  if (!IsValid(places)) return std::nullopt;

  // WholePart stops at the last place, so a "," after it writes nothing.
  const std::u16string whole = WithRoomFor(places.whole, wholeDigits);
  const View written = View(whole).substr(0, whole.find_last_not_of(u',') + 1);
  const auto commas = static_cast<std::uint64_t>(std::count(written.begin(), written.end(), u','));
  std::uint64_t length = written.size() - commas + commas * separators.thousands;
  if (!places.fraction.empty()) length += separators.decimal + places.fraction.size();
  return CappedLength(length);
}

std::size_t MaxNumberPictureLength(std::size_t pictureLength, std::size_t wholeDigits,
                                   FLSeparatorLengths separators) {
  if (pictureLength == 0) return 0;
  // All of its characters but one place may be ",". The places that it lacks add at most one each,
  // and none before the first digit.
  const std::uint64_t commas =
      std::uint64_t{pictureLength} - 1 + (std::max<std::size_t>(wholeDigits, 1) - 1);
  // The picture's length counts twice, once for whole places and once for decimals, because its
  // split is unknown. Length 3, 5 whole digits and separators of one character give 6 commas and 5
  // + 6 + 1 + 3 = 15 before the cap.
  return CappedLength(std::uint64_t{std::max(pictureLength, wholeDigits)} +
                      commas * separators.thousands + separators.decimal + pictureLength);
}

}  // namespace tsdb
