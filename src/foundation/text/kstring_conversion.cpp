// The members of KString that depend on the locale or the code page.
#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/text/ansi.h"
#include "foundation/text/compare.h"
#include "foundation/text/kstring.h"
#include "platform/text/characters.h"

namespace tsdb {
namespace {

// These work in place on an explicit count, so the length of the text stays the same.
void Lower(char16_t* text, std::size_t size) { CharLowerBuffW(text, static_cast<DWORD>(size)); }
void Upper(char16_t* text, std::size_t size) { CharUpperBuffW(text, static_cast<DWORD>(size)); }
void Lower(char* text, std::size_t size) { CharLowerBuffA(text, static_cast<DWORD>(size)); }
void Upper(char* text, std::size_t size) { CharUpperBuffA(text, static_cast<DWORD>(size)); }

int Collate(const KStringW& a, const KStringW& b) { return CKCompare(a, b); }
int Collate(const KStringA& a, const KStringA& b) { return CKCompareA(a.c_str(), b.c_str()); }

// A text in either form; none when the code page cannot hold it.
KStringW Wide(std::u16string_view text) { return text; }
KStringW Wide(std::string_view text) { return CKAnsiToNewWide(text); }
// Cannot fail; it is optional only to match the wide overload.
std::optional<KStringA> Narrow(std::string_view text) { return KStringA(text); }
std::optional<KStringA> Narrow(std::u16string_view text) {
  const std::string narrow = CKWideToAnsi(text);
  // Converts back and compares, because the code page may replace a character it lacks by another
  // one. Any difference means that the text was not held.
  if (CKAnsiToNewWide(narrow) != text) return std::nullopt;
  return KStringA(narrow);
}

// The pointer type selects the overload of Wide or Narrow. Going to wide text reports no failure;
// going to narrow text assigns only after success, so a failed call leaves the string alone.
template <class Char, class Source>
bool AssignConverted(KString<Char>& string, const Source* text) {
  if (!text) return true;
  if constexpr (std::is_same_v<Char, char16_t>) {
    string = Wide(text);
    return true;
  } else {
    const std::optional<KStringA> narrow = Narrow(text);
    if (narrow) string = *narrow;
    return narrow.has_value();
  }
}

// The terminator must fit too: 3 wide units need 8 bytes, as 7 / 2 = 3 is not more than 3. Nothing
// is written on failure.
template <class Char>
int CopyOut(const KString<Char>& text, Char* buffer, std::size_t byteSize) {
  if (!buffer || byteSize / sizeof(Char) <= text.size()) return -1;
  std::copy_n(text.c_str(), text.size() + 1, buffer);
  return static_cast<int>(text.size() + 1);
}

}  // namespace

// GetBuffer(0) unshares the block and keeps the text, so other copies do not change. As the length
// stays, no ReleaseBuffer is needed. Empty text is skipped because unsharing it would allocate a
// block.
template <class Char>
void KString<Char>::MakeLower() {
  if (!empty()) Lower(GetBuffer(0), size());
}

template <class Char>
void KString<Char>::MakeUpper() {
  if (!empty()) Upper(GetBuffer(0), size());
}

template <class Char>
bool KString<Char>::CollateEqual(const KString& other) const {
  return Collate(*this, other) == 0;
}

template <class Char>
bool KString<Char>::FromNarrow(const char* text) {
  return AssignConverted(*this, text);
}

template <class Char>
bool KString<Char>::FromWide(const char16_t* text) {
  return AssignConverted(*this, text);
}

// Gives 0 for text that does not convert; a real size is at least 1 for the terminator.
template <class Char>
std::size_t KString<Char>::GetNarrowSize() const {
  const std::optional<KStringA> narrow = Narrow(view());
  return narrow ? narrow->size() + 1 : 0;
}

// Counts one wide unit for each character: a two-byte character and a single one take (2 + 1) * 2
// = 6 bytes.
template <class Char>
std::size_t KString<Char>::GetWideSize() const {
  return (IndexOf(Position(end())) + 1) * sizeof(char16_t);
}

template <class Char>
int KString<Char>::CopyToNarrow(char* buffer, std::size_t byteSize) const {
  const std::optional<KStringA> narrow = Narrow(view());
  return narrow ? CopyOut(*narrow, buffer, byteSize) : -1;
}

template <class Char>
int KString<Char>::CopyToWide(char16_t* buffer, std::size_t byteSize) const {
  return CopyOut(Wide(view()), buffer, byteSize);
}

// Only what is defined here; kstring.cpp instantiates the rest.
template void KString<char16_t>::MakeLower();
template void KString<char16_t>::MakeUpper();
template bool KString<char16_t>::CollateEqual(const KStringW&) const;
template bool KString<char16_t>::FromNarrow(const char*);
template bool KString<char16_t>::FromWide(const char16_t*);
template std::size_t KString<char16_t>::GetNarrowSize() const;
template std::size_t KString<char16_t>::GetWideSize() const;
template int KString<char16_t>::CopyToNarrow(char*, std::size_t) const;
template int KString<char16_t>::CopyToWide(char16_t*, std::size_t) const;
// A further member defined above needs a line in this group and in the wide one, or calls from
// other files do not link.
template void KString<char>::MakeLower();
template void KString<char>::MakeUpper();
template bool KString<char>::CollateEqual(const KStringA&) const;
template bool KString<char>::FromNarrow(const char*);
template bool KString<char>::FromWide(const char16_t*);
template std::size_t KString<char>::GetNarrowSize() const;
template std::size_t KString<char>::GetWideSize() const;
template int KString<char>::CopyToNarrow(char*, std::size_t) const;
template int KString<char>::CopyToWide(char16_t*, std::size_t) const;

}  // namespace tsdb
