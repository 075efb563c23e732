// Character classes and case, as the system defines them for single UTF-16 units.
#pragma once

#include <cstddef>
#include <string_view>

namespace tsdb {

bool CKIsAlpha(char16_t character);
bool CKIsAlnum(char16_t character);
bool CKIsPrintable(char16_t character);
// A space, a tab or one of their like; no line break.
bool CKIsBlank(char16_t character);
// A blank or a line break.
bool CKIsSpace(char16_t character);

constexpr bool CKIsDigit(char16_t character) { return character >= u'0' && character <= u'9'; }
constexpr bool CKIsNewline(char16_t character) { return character == u'\r' || character == u'\n'; }
constexpr bool CKIsTab(char16_t character) { return character == u'\t'; }

char16_t CKToUpper(char16_t character);
char16_t CKToLower(char16_t character);

// True for an empty text too.
bool CKIsAllBlank(std::u16string_view text);

// The units of the line break that the text starts with: 2 for CR LF or LF CR, 1, or 0 for none.
constexpr std::size_t CKNewlineLength(std::u16string_view text) {
  if (text.empty() || !CKIsNewline(text[0])) return 0;
  return text.size() > 1 && CKIsNewline(text[1]) && text[1] != text[0] ? 2 : 1;
}

// The units of the first character, with whatever the system joins to it; 0 for an empty text.
std::size_t CKCharLength(std::u16string_view text);

// The unit at the index; 0 at or past the end.
constexpr char16_t CKCharAt(std::u16string_view text, std::size_t index) {
  return index < text.size() ? text[index] : u'\0';
}

}  // namespace tsdb
