#include "foundation/text/characters.h"

#include <algorithm>
#include <array>

#include "platform/text/characters.h"

namespace tsdb {
namespace {

bool HasClass(char16_t character, WORD classes) {
  WORD type = 0;
  return GetStringTypeW(CT_CTYPE1, &character, 1, &type) && (type & classes) != 0;
}

constexpr bool IsAscii(char16_t character) { return character < 0x80; }

}  // namespace

bool CKIsAlpha(char16_t character) { return HasClass(character, C1_ALPHA); }
bool CKIsAlnum(char16_t character) { return HasClass(character, C1_ALPHA | C1_DIGIT); }
bool CKIsBlank(char16_t character) { return HasClass(character, C1_BLANK); }
bool CKIsSpace(char16_t character) { return HasClass(character, C1_SPACE); }

bool CKIsPrintable(char16_t character) {
  return HasClass(character, C1_ALPHA | C1_DIGIT | C1_PUNCT | C1_BLANK);
}

char16_t CKToUpper(char16_t character) {
  CharUpperBuffW(&character, 1);
  return character;
}

char16_t CKToLower(char16_t character) {
  CharLowerBuffW(&character, 1);
  return character;
}

bool CKIsAllBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), CKIsBlank);
}

std::size_t CKCharLength(std::u16string_view text) {
  if (text.empty()) return 0;
  if (text.size() == 1 || text[0] == 0 || IsAscii(text[1])) return 1;
  // The system wants a terminator, which a view need not have.
  std::array<char16_t, 32> start{};
  text.copy(start.data(), start.size() - 1);
  return static_cast<std::size_t>(CharNextW(start.data()) - start.data());
}

}  // namespace tsdb
