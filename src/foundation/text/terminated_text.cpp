/*
 * Copies, appends to and searches zero-terminated text within given bounds. The copying functions
 * cut what does not fit and still write a terminator, and appending is a copy into the room behind
 * the existing text. The bounded searches share one loop that stops at the count or the
 * terminator, whichever comes first.
 */
#include "foundation/text/terminated_text.h"

#include <algorithm>
#include <limits>
#include <new>

#include "foundation/text/characters.h"
#include "foundation/text/kstring.h"

namespace tsdb {
namespace {

template <class Char>
std::unique_ptr<Char[]> Duplicate(std::basic_string_view<Char> text) noexcept {
  // The non-throwing form gives null when memory runs out, as the callers are noexcept.
  std::unique_ptr<Char[]> copy(new (std::nothrow) Char[text.size() + 1]);
  // std::copy answers the position behind the last unit, which is where the terminator goes.
  if (copy) *std::copy(text.begin(), text.end(), copy.get()) = 0;
  return copy;
}

// The first of `count` units that passes the test. The terminator is the last one offered.
template <class Test>
const char16_t* FindWithin(const char16_t* text, std::size_t count, Test test) {
  for (; text && count > 0; ++text, --count) {
    // The test comes before the check for the end, so a search for 0 finds the terminator itself.
    if (test(*text)) return text;
    if (*text == 0) break;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<char16_t[]> CKWcsDup(std::u16string_view text) noexcept { return Duplicate(text); }

std::unique_ptr<char16_t[]> CKWcsDup(const char16_t* text) noexcept {
  return text ? Duplicate<char16_t>(text) : nullptr;
}

std::unique_ptr<char[]> CKMbsDup(const char* text) noexcept {
  return text ? Duplicate<char>(text) : nullptr;
}

std::size_t CKCopyText(std::span<char16_t> destination, std::u16string_view source) {
  if (destination.empty()) return 0;
  // One unit is kept for the terminator: "abcdef" into four units gives "abc".
  const std::size_t count = std::min(source.size(), destination.size() - 1);
  // Uses move because source and destination may overlap.
  std::u16string_view::traits_type::move(destination.data(), source.data(), count);
  destination[count] = 0;
  return count;
}

std::size_t CKCopyTextN(char16_t* destination, std::u16string_view source, std::size_t size) {
  return destination ? CKCopyText({destination, size}, source) : 0;
}

std::size_t CKCatText(std::span<char16_t> destination, std::u16string_view source) {
  // The answer counts the units appended, not the total length.
  return CKCopyText(destination.subspan(CKBufferText(destination).size()), source);
}

char* CKMbsCatN(std::span<char> destination, const char* source) {
  const auto terminator = std::find(destination.begin(), destination.end(), '\0');
  const std::span<char> room(terminator, destination.end());
  // Covers a full buffer and one without any terminator, where the room is empty.
  if (room.size() <= 1) return nullptr;

  if (!source) source = "";
  std::size_t count = 0;
  for (KStringIteratorA at(source); !at.AtEnd(); at.Next()) {
    const std::size_t width = at.Current().UnitCount();
    // Stops at whole characters. With room for four bytes, a second two-byte character is left
    // out, as 2 + 2 leaves none for the terminator.
    if (count + width >= room.size()) break;
    count += width;
  }
  *std::copy_n(source, count, room.data()) = '\0';
  // Points at the appended part, not at the start of the destination.
  return room.data();
}

void CKTrimTrailingBlanks(char16_t* text, std::size_t end) {
  if (!text) return;
  const std::size_t length = CKWcsLen(text);
  // An `end` of 0 or past the text means its full length. A smaller one also drops what follows
  // it: "ab  cd" with 4 becomes "ab".
  if (end == 0 || end > length) end = length;
  while (end > 0 && CKIsBlank(text[end - 1])) --end;
  text[end] = 0;
}

const char16_t* CKFindCharInN(const char16_t* text, char16_t character, std::size_t count) {
  return FindWithin(text, count, [=](char16_t unit) { return unit == character; });
}

const char16_t* CKFindCharN(const char16_t* text, char16_t character, std::size_t count) {
  // Unlike CKFindCharInN, this does not report the terminator as a match.
  return character != 0 ? CKFindCharInN(text, character, count) : nullptr;
}

const char16_t* CKSkipCharN(const char16_t* text, char16_t character, std::size_t count) {
  // Refusing 0 makes a text of nothing but `character` answer null instead of its terminator.
  return FindWithin(text, count, [=](char16_t unit) { return unit != character && unit != 0; });
}

const char16_t* CKSkipChar(const char16_t* text, char16_t character) {
  // No count is needed, because the terminator ends the loop.
  return CKSkipCharN(text, character, std::numeric_limits<std::size_t>::max());
}

}  // namespace tsdb
