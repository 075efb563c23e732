// Dates and times written by a picture such as "dddd, MMMM d 'at' hh:mm tt".
//
//   yy yyyy        the year            h hh   the hour from 1 to 12
//   M MM MMM MMMM  the month           H HH   the hour from 0 to 23
//   d dd           the day             m mm   the minute
//   ddd dddd       the day's name      s ss   the second
//   t tt           the AM or PM text: its first character, or all of it
//
// Two letters pad a number with a zero, and one with a blank; only M does not pad. Whatever else
// the picture holds, and whatever stands in single or double quotes, is copied.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "formula/core/values.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// The letters that mean something in a picture.
enum class FLPictureKind { kDate, kTime, kDateTime };

struct FLAmPmTexts {
  std::u16string_view am;
  std::u16string_view pm;
};

// None for an open quote, a run of letters that is not listed above, or a name that the locale
// lacks. A null value gives the empty text, and the letters of a null half write nothing. Writing
// stops once the text is longer than kMaxStringLength.
std::optional<KStringW> FormatDateByPicture(CKDay day, std::u16string_view picture);
std::optional<KStringW> FormatTimeByPicture(CKSeconds seconds, std::u16string_view picture,
                                            FLAmPmTexts amPm);
std::optional<KStringW> FormatDateTimeByPicture(CKDateTime moment, std::u16string_view picture,
                                                FLAmPmTexts amPm);

// The most characters that the picture can give, up to kMaxStringLength, which is also the answer
// for a picture that is not valid. `amPmLength` is that of the longer of the two texts.
std::size_t MaxDateTimeFormatLength(std::u16string_view picture, std::size_t amPmLength,
                                    FLPictureKind kind);
// The same for any picture of that many characters.
std::size_t MaxDateTimeFormatLength(std::size_t pictureLength, std::size_t amPmLength);

}  // namespace tsdb
