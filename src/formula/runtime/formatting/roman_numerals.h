#pragma once

#include "foundation/text/kstring.h"

namespace tsdb {

inline constexpr int kLargestRomanNumber = 3999;
inline constexpr int kShortestRomanForm = 4;

// Form 0 is the classic one, in which 499 is CDXCIX. Each higher form allows more subtractions,
// until 499 is ID. Zero is the empty text.
KStringW FLRomanNumeral(int number, int form);

}  // namespace tsdb
