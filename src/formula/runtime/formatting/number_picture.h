// Numbers written by a picture such as "#,##0.00".
//
// Each # and 0 takes one digit. Where the number has none, # writes a blank and 0 a zero. Whole
// digits that the picture has no place for are written all the same, grouped as the picture's
// leftmost group; surplus decimals are cut.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

// What the "," and the "." of a picture stand for.
struct FLSeparators {
  std::u16string_view thousands;
  std::u16string_view decimal;
};

// `number` has no sign and no grouping, as in "1234.5" or "1.2e+017". None for a picture without a
// place for a digit, with any other character, or with a separator out of place. Writing stops once
// the text is longer than kMaxStringLength.
std::optional<KStringW> FormatNumberByPicture(std::u16string_view number,
                                              std::u16string_view picture, FLSeparators separators);

// The lengths of the texts that a "," and a "." stand for.
struct FLSeparatorLengths {
  std::size_t thousands;
  std::size_t decimal;
};

// The most characters that FormatNumberByPicture writes for a number without an exponent whose
// whole part has at most `wholeDigits` digits, up to kMaxStringLength. None for a picture that it
// refuses.
std::optional<std::size_t> MaxNumberPictureLength(std::u16string_view picture,
                                                  std::size_t wholeDigits,
                                                  FLSeparatorLengths separators);
// At least as many as any picture of that many characters writes.
std::size_t MaxNumberPictureLength(std::size_t pictureLength, std::size_t wholeDigits,
                                   FLSeparatorLengths separators);

}  // namespace tsdb
