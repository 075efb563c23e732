// Conversion between wide text and the ANSI code page, in which stored records keep their text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/kstring.h"

namespace tsdb {

// A character that the code page lacks becomes '?'.
std::string CKWideToAnsi(std::u16string_view text);
// The stored form: for n characters always 2n + 1 bytes, zero-filled behind the text.
std::vector<std::uint8_t> CKWideToNewAnsi(std::u16string_view text);

// The text ends at the first zero byte, or else with the bytes. Null is the empty text.
KStringW CKAnsiToNewWide(std::span<const std::uint8_t> bytes);
KStringW CKAnsiToNewWide(std::string_view text);
KStringW CKAnsiToNewWide(const char* text);

// The multibyte encoding is the ANSI code page too, whatever C locale the host has set.
inline KStringW CKMbsToNewWcs(const char* text) { return CKAnsiToNewWide(text); }

}  // namespace tsdb
