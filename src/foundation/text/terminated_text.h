// Zero-terminated texts behind plain pointers and in fixed buffers, as records hold them.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace tsdb {

// Null counts as empty.
constexpr bool CKIsNonEmpty(const char16_t* text) { return text && *text; }
constexpr std::size_t CKWcsLen(const char16_t* text) {
  return text ? std::u16string_view(text).size() : 0;
}

// The text in a buffer: up to the first zero, or all of it.
constexpr std::u16string_view CKBufferText(std::span<const char16_t> buffer) {
  const std::u16string_view all(buffer.data(), buffer.size());
  return all.substr(0, all.find(u'\0'));
}

// Terminated copies. Null for a null text and when there is no memory.
std::unique_ptr<char16_t[]> CKWcsDup(const char16_t* text) noexcept;
std::unique_ptr<char16_t[]> CKWcsDup(std::u16string_view text) noexcept;
std::unique_ptr<char[]> CKMbsDup(const char* text) noexcept;

// These cut the text to what fits with a terminator, and answer the units copied.
std::size_t CKCopyText(std::span<char16_t> destination, std::u16string_view source);
std::size_t CKCopyTextN(char16_t* destination, std::u16string_view source, std::size_t size);
std::size_t CKCatText(std::span<char16_t> destination, std::u16string_view source);

// Appends the whole characters that fit with a terminator. Answers where they begin, or null when
// the destination was already full.
char* CKMbsCatN(std::span<char> destination, const char* source);

// Ends the text before the blanks that precede index `end`; 0 stands for the end of the text.
void CKTrimTrailingBlanks(char16_t* text, std::size_t end = 0);

// The first position that holds the character, within `count` units; else null. Only
// CKFindCharInN finds the terminator.
const char16_t* CKFindCharN(const char16_t* text, char16_t character, std::size_t count);
const char16_t* CKFindCharInN(const char16_t* text, char16_t character, std::size_t count);
// The first position before the terminator that holds another character; else null.
const char16_t* CKSkipChar(const char16_t* text, char16_t character);
const char16_t* CKSkipCharN(const char16_t* text, char16_t character, std::size_t count);

}  // namespace tsdb
