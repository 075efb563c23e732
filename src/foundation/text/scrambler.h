// A reversible scrambling that keeps a text from being read at a glance. It is not encryption and
// protects no secret. `capacity` works as in six_bit_code.h.
#pragma once

#include <cstddef>
#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

// Any mode below the marked one scrambles as the unmarked one does, any above it as the marked.
inline constexpr int kUnmarkedScrambleMode = 514;
inline constexpr int kMarkedScrambleMode = 600;

// Writes as many characters as the source has, in place if need be. It is its own inverse.
void CKScrambleText(std::u16string_view source, char16_t* destination, int mode);
KStringW CKScrambleString(std::u16string_view text, int mode = kMarkedScrambleMode);

// "z" and the six-bit code of the text scrambled in the marked mode. An empty text stays empty.
bool CKScrambleAndPack(std::u16string_view text, char16_t* output, std::size_t& capacity);
KStringW CKScrambleAndPackString(std::u16string_view text);
// The same in the unmarked mode and without the "z".
KStringW CKScramblePacked514(std::u16string_view text);

// Undoes either packed form. Anything else is taken as merely scrambled, in the unmarked mode.
bool CKUnscrambleText(std::u16string_view text, char16_t* output, std::size_t& capacity);
KStringW CKUnscrambleString(std::u16string_view text);

}  // namespace tsdb
