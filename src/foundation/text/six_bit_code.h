// A printable form for byte-valued characters. Four code characters, each '0' plus six bits, carry
// the low bytes of three characters; the first four carry the length.
//
// `capacity` is the room in `output` and becomes the length written, without a terminator. Where
// the room is too small nothing is written, `capacity` becomes the room needed and the answer is
// false. Input that cannot be converted answers false with a `capacity` of 0.
#pragma once

#include <cstddef>
#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

constexpr std::size_t CKSixBitCodedLength(std::size_t count) { return (count + 2) / 3 * 4 + 4; }

// The text must be shorter than 2^24 characters.
bool CKSixBitEncode(std::u16string_view text, char16_t* output, std::size_t& capacity);
// Needs room for three characters more than the text has.
bool CKSixBitDecode(std::u16string_view code, char16_t* output, std::size_t& capacity);

// The result of a function that takes a `capacity` in this way; empty where it fails.
using TextConverter = bool(std::u16string_view, char16_t*, std::size_t&);
KStringW CKConvertToString(TextConverter& convert, std::u16string_view input);

inline KStringW CKSixBitEncodeString(std::u16string_view text) {
  return CKConvertToString(CKSixBitEncode, text);
}
inline KStringW CKSixBitDecodeString(std::u16string_view code) {
  return CKConvertToString(CKSixBitDecode, code);
}

}  // namespace tsdb
