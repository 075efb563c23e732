/*
 * Writes a date or time by cutting a picture into tokens, which are either fields from kFields or
 * texts to copy, and appending the text of each in turn. The three public formatters differ only
 * in which half of the moment they fill and which letters count as fields. The length functions
 * use the same table, so a new field needs a true maximum length there. Tokens only refer to the
 * caller's picture and to kFields, and the picture must outlive them.
 */
#include "formula/runtime/formatting/date_time_picture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "formula/runtime/formatting/calendar_names.h"
#include "formula/runtime/formatting/formatted_value.h"
#include "foundation/text/number_format.h"

namespace tsdb {
namespace {

// The parts of a date come first.
enum class Part {
  kYearOfCentury,
  kYear,
  kMonth,
  kMonthName,
  kDay,
  // The last part of a date: FieldText compares with it to tell which half of the moment a field
  // needs, so a new date part belongs above it.
  kDayName,
  kHour12,
  kHour24,
  kMinute,
  kSecond,
  kAmPm,
};

// Padding matters to numbers only, and abbreviation to names and the AM or PM text only.
enum class Style { kPlain, kBlankPadded, kZeroPadded, kAbbreviated };

// What a run of letters stands for.
struct Field {
  std::u16string_view letters;
  Part part;
  Style style;
  // The most characters the field can write, or kAsLongAsAmPm when that depends on the caller's
  // texts.
  std::size_t maxLength;
};

// Zero is free to serve as a mark because no field has it as its real maximum.
constexpr std::size_t kAsLongAsAmPm = 0;

constexpr Field kFields[] = {
    {u"yy", Part::kYearOfCentury, Style::kZeroPadded, 2},
    {u"yyyy", Part::kYear, Style::kPlain, 4},
    {u"M", Part::kMonth, Style::kPlain, 2},
    {u"MM", Part::kMonth, Style::kZeroPadded, 2},
    {u"MMM", Part::kMonthName, Style::kAbbreviated, 11},
    {u"MMMM", Part::kMonthName, Style::kPlain, 25},
    {u"d", Part::kDay, Style::kBlankPadded, 2},
    {u"dd", Part::kDay, Style::kZeroPadded, 2},
    {u"ddd", Part::kDayName, Style::kAbbreviated, 18},
    {u"dddd", Part::kDayName, Style::kPlain, 14},
    {u"h", Part::kHour12, Style::kBlankPadded, 2},
    {u"hh", Part::kHour12, Style::kZeroPadded, 2},
    {u"H", Part::kHour24, Style::kBlankPadded, 2},
    {u"HH", Part::kHour24, Style::kZeroPadded, 2},
    {u"m", Part::kMinute, Style::kBlankPadded, 2},
    {u"mm", Part::kMinute, Style::kZeroPadded, 2},
    {u"s", Part::kSecond, Style::kBlankPadded, 2},
    {u"ss", Part::kSecond, Style::kZeroPadded, 2},
    {u"t", Part::kAmPm, Style::kAbbreviated, 1},
    {u"tt", Part::kAmPm, Style::kPlain, kAsLongAsAmPm},
};

std::size_t MaxLength(const Field& field, std::size_t amPmLength) {
  return field.maxLength == kAsLongAsAmPm ? amPmLength : field.maxLength;
}

// The whole run has to match: "yyy" is not taken as "yy" and a rest, but makes the picture
// invalid.
const Field* FindField(std::u16string_view letters) {
  for (const Field& field : kFields) {
    if (field.letters == letters) return &field;
  }
  return nullptr;
}

// The quotes, and the letters that start a field.
std::u16string_view SpecialCharacters(FLPictureKind kind) {
  // A letter of the other half is plain text: in a date picture, "d h" gives the day and then
  // copies " h".
  if (kind == FLPictureKind::kDate) return u"'\"Mdy";
  return kind == FLPictureKind::kTime ? u"'\"Hhmst" : u"'\"MdyHhmst";
}

// A field, or else a text to copy.
struct Token {
  // Null for a literal, which may itself be empty, as from a pair of quotes with nothing between
  // them.
  const Field* field = nullptr;
  std::u16string_view literal;
};

// Takes the next token off a picture that is not empty.
std::optional<Token> TakeToken(std::u16string_view& picture, FLPictureKind kind) {
  const char16_t first = picture.front();
  if (first == u'\'' || first == u'"') {
    // Only the same kind of quote closes the text, so the other kind can stand inside it. For 'at'
    // the closing quote is at 3, the literal is the 2 characters from 1, and 4 characters are
    // removed.
    const std::size_t closing = picture.find(first, 1);
    if (closing == std::u16string_view::npos) return std::nullopt;
    const Token quoted = {nullptr, picture.substr(1, closing - 1)};
    picture.remove_prefix(closing + 1);
    return quoted;
  }

  // Takes everything up to the next quote or field letter, or the whole rest if there is none.
  const std::u16string_view plain =
      picture.substr(0, picture.find_first_of(SpecialCharacters(kind)));
  if (!plain.empty()) {
    picture.remove_prefix(plain.size());
    return Token{nullptr, plain};
  }

  // Quotes and plain text are dealt with above, so the first character is a field letter here. Its
  // run ends where the character changes, which splits "hhmm" into "hh" and "mm".
  const Field* field = FindField(picture.substr(0, picture.find_first_not_of(first)));
  if (!field) return std::nullopt;
  picture.remove_prefix(field->letters.size());
  return Token{field, {}};
}

std::optional<std::vector<Token>> ParseDateTimeFormat(std::u16string_view picture,
                                                      FLPictureKind kind) {
  std::vector<Token> tokens;
  // The loop ends because each token takes at least one character off the picture.
  while (!picture.empty()) {
    const std::optional<Token> token = TakeToken(picture, kind);
    if (!token) return std::nullopt;
    tokens.push_back(*token);
  }
  return tokens;
}

KStringW NumberText(int value, Style style) {
  // 7 becomes "07" when padded with zeros, " 7" with blanks, and "7" when plain, where the width
  // of 0 asks for no padding.
  return CKStrFormatLong(value, style == Style::kZeroPadded, style == Style::kPlain ? 0 : 2);
}

std::optional<KStringW> FieldText(const Field& field, CKDateTime moment, FLAmPmTexts amPm) {
  const bool isOfDate = field.part <= Part::kDayName;
  // A missing half is not a failure: its fields write nothing, while the literals around them are
  // still copied.
  if (isOfDate ? moment.day == kNullDate : moment.seconds == kNullTime) return KStringW();

  const CKDate date = CKDayToDate(moment.day);
  const CKTime time = CKSecondsToTime(CKNormaliseSeconds(moment.seconds));
  const bool abbreviated = field.style == Style::kAbbreviated;
  switch (field.part) {
    case Part::kYearOfCentury: return NumberText(date.year % 100, field.style);
    case Part::kYear: return NumberText(date.year, field.style);
    case Part::kMonth: return NumberText(date.month, field.style);
    case Part::kMonthName: return FLMonthName(date.month, abbreviated);
    case Part::kDay: return NumberText(date.day, field.style);
    case Part::kDayName: return FLWeekdayName(CKDayOfWeek(moment.day), abbreviated);
    case Part::kHour12: return NumberText(FLTwelveHourClock(time.hours), field.style);
    case Part::kHour24: return NumberText(time.hours, field.style);
    case Part::kMinute: return NumberText(time.minutes, field.style);
    case Part::kSecond: return NumberText(time.seconds, field.style);
    case Part::kAmPm: break;
  }
  const std::u16string_view half = FLIsBeforeNoon(time.hours) ? amPm.am : amPm.pm;
  // Taking one character is fine for an empty text too, since substr accepts a start equal to the
  // size.
  return KStringW(abbreviated ? half.substr(0, 1) : half);
}

std::optional<KStringW> FormatByPicture(CKDateTime moment, std::u16string_view picture,
                                        FLPictureKind kind, FLAmPmTexts amPm) {
  const std::optional<std::vector<Token>> tokens = ParseDateTimeFormat(picture, kind);
  // The picture is parsed before the value is looked at, so a bad picture fails even for a null
  // value.
  if (!tokens) return std::nullopt;

  KStringW text;
  if (moment == kNullDateTime) return text;
  for (const Token& token : *tokens) {
    // Tested before each token and not after, so the result can exceed the limit by the rest of
    // one token. A caller can tell from the excess that the text was too long.
    if (text.size() > kMaxStringLength) break;
    if (!token.field) {
      text += token.literal;
    } else if (const std::optional<KStringW> field = FieldText(*token.field, moment, amPm)) {
      text += *field;
    } else {
      return std::nullopt;
    }
  }
  return text;
}

// The sum is capped while it still has 64 bits, before it is narrowed to a size_t that may be
// smaller.
std::size_t CappedLength(std::uint64_t length) {
  return static_cast<std::size_t>(std::min<std::uint64_t>(length, kMaxStringLength));
}

}  // namespace

std::optional<KStringW> FormatDateByPicture(CKDay day, std::u16string_view picture) {
  // A date picture has no letters for the time, so neither the null time nor the empty AM and PM
  // texts are used.
  return FormatByPicture({day, kNullTime}, picture, FLPictureKind::kDate, {});
}

std::optional<KStringW> FormatTimeByPicture(CKSeconds seconds, std::u16string_view picture,
                                            FLAmPmTexts amPm) {
  return FormatByPicture({kNullDate, seconds}, picture, FLPictureKind::kTime, amPm);
}

std::optional<KStringW> FormatDateTimeByPicture(CKDateTime moment, std::u16string_view picture,
                                                FLAmPmTexts amPm) {
  return FormatByPicture(moment, picture, FLPictureKind::kDateTime, amPm);
}

std::size_t MaxDateTimeFormatLength(std::u16string_view picture, std::size_t amPmLength,
                                    FLPictureKind kind) {
  const std::optional<std::vector<Token>> tokens = ParseDateTimeFormat(picture, kind);
  if (!tokens) return kMaxStringLength;

  std::uint64_t length = 0;
  for (const Token& token : *tokens) {
    length += token.field ? MaxLength(*token.field, amPmLength) : token.literal.size();
  }
  return CappedLength(length);
}

std::size_t MaxDateTimeFormatLength(std::size_t pictureLength, std::size_t amPmLength) {
  std::uint64_t longest = 0;
  for (const Field& field : kFields) {
    // Supposes a picture filled with this field alone: 8 characters of "MMMM" give 25 * 8 / 4 =
    // 50. Multiplying first keeps the part of a field that dividing first would lose. Copied text
    // needs no case of its own, since "M" already allows two characters for each one.
    const std::uint64_t filledWithIt = std::uint64_t{MaxLength(field, amPmLength)} * pictureLength;
    longest = std::max(longest, filledWithIt / field.letters.size());
  }
  return CappedLength(longest);
}

}  // namespace tsdb
