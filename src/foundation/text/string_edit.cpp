/*
 * Offers int-based editing on top of unsigned string views and KStringW. Incoming indexes and
 * counts are mostly clamped to the text before they are used, and outgoing positions turn npos
 * into kNotFound. The trimming functions share two blank counters, and the functions marked
 * noexcept turn a failed allocation into a null or false answer.
 */
#include "foundation/text/string_edit.h"

#include <algorithm>
#include <new>

#include "foundation/errors/current_error.h"
#include "foundation/text/characters.h"
#include "foundation/text/compare.h"
#include "foundation/text/terminated_text.h"
#include "platform/automation/bstr.h"

namespace tsdb {
namespace {

constexpr std::size_t kNone = std::u16string_view::npos;

int IndexOrNotFound(std::size_t index) {
  return index == kNone ? kNotFound : static_cast<int>(index);
}

// A caller's index or count, brought within the text.
std::size_t Within(std::u16string_view text, int value) {
  // The negative value has to go before the cast, which would turn -1 into the largest size.
  return std::min(static_cast<std::size_t>(std::max(value, 0)), text.size());
}

}  // namespace

int CKStrFind(std::u16string_view text, std::u16string_view sought, int start) {
  if (start < 0) return kNotFound;
  // A start past the end needs no check: the search itself then finds nothing.
  return IndexOrNotFound(text.find(sought, static_cast<std::size_t>(start)));
}

int CKStrFindChar(std::u16string_view text, char16_t sought, int start) {
  return CKStrFind(text, {&sought, 1}, start);
}

int CKStrFindOneOf(std::u16string_view text, std::u16string_view set) {
  return IndexOrNotFound(text.find_first_of(set));
}

int CKStrFindText(std::u16string_view text, std::u16string_view sought) {
  return IndexOrNotFound(
      CKFindText(text, sought, /*caseSensitive=*/false, /*wholeWord=*/false).value_or(kNone));
}

KStringW CKStrLeft(std::u16string_view text, int count) { return CKStrMid(text, 0, count); }

KStringW CKStrRight(std::u16string_view text, int count) {
  // A count beyond the length is clamped to it, which gives the whole text.
  return text.substr(text.size() - Within(text, count));
}

KStringW CKStrMid(std::u16string_view text, int from) { return text.substr(Within(text, from)); }

KStringW CKStrMid(std::u16string_view text, int from, int count) {
  // The count is clamped to the whole length, not to what follows `from`; substr cuts the rest.
  // From "abcde", 3 and 9 give "de".
  return text.substr(Within(text, from), Within(text, count));
}

void CKStrDelete(KStringW& string, int index, int count) {
  string.Erase(Within(string, index), Within(string, count));
}

void CKStrDeleteAt(KStringW& string, int index) { CKStrDelete(string, index, 1); }

void CKStrSetAt(KStringW& string, int index, char16_t character) {
  // Clamping would overwrite the first character here, so a negative index is turned away instead.
  if (index < 0) return;
  const auto position = static_cast<std::size_t>(index);
  if (position < string.size()) {
    string.GetBuffer(0)[position] = character;
  } else if (position == string.size()) {
    string += character;
  }
}

int CKStrReplace(KStringW& string, std::u16string_view oldText, std::u16string_view newText) {
  // An empty pattern would match at 0 again and again without using up any text.
  if (oldText.empty()) return 0;
  KStringW replaced;
  // This view points into `string`, which therefore must not change until the loop is over.
  std::u16string_view rest = string;
  int count = 0;
  for (std::size_t found; (found = rest.find(oldText)) != kNone; ++count) {
    replaced.Append(rest.substr(0, found)).Append(newText);
    // The search goes on behind the match, so inserted text is not searched: replacing "aa" by "a"
    // in "aaa" gives "aa" and a count of 1.
    rest.remove_prefix(found + oldText.size());
  }
  if (count > 0) string = replaced.Append(rest);
  return count;
}

void CKStrMakeLower(KStringW& string) { string.MakeLower(); }
void CKStrMakeUpper(KStringW& string) { string.MakeUpper(); }

std::size_t CKCountLeadingBlanks(std::u16string_view text) {
  return static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), CKIsBlank) -
                                  text.begin());
}

std::size_t CKStrCountTrailingBlanks(std::u16string_view text) {
  return static_cast<std::size_t>(std::find_if_not(text.rbegin(), text.rend(), CKIsBlank) -
                                  text.rbegin());
}

std::u16string_view CKTrimmed(std::u16string_view text) {
  text.remove_prefix(CKCountLeadingBlanks(text));
  // Counted after the front is trimmed. In a text of blanks alone, the front takes them all and
  // nothing is left to remove twice.
  text.remove_suffix(CKStrCountTrailingBlanks(text));
  return text;
}

void CKStrTrimLeft(KStringW& string) {
  // The assigned view points into the string itself, so the assignment must cope with its own text
  // as source. The other trims rely on this too.
  string = string.view().substr(CKCountLeadingBlanks(string));
}

void CKStrTrimRight(KStringW& string) {
  string = string.view().substr(0, string.size() - CKStrCountTrailingBlanks(string));
}

void CKStrTrim(KStringW& string) { string = CKTrimmed(string); }

char16_t* CKStrGetBuffer(KStringW& string, int length) noexcept {
  try {
    // The exception must be caught here, because leaving a noexcept function with it would end the
    // process.
    return length < 0 ? nullptr : string.GetBuffer(static_cast<std::size_t>(length));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void CKStrReleaseBuffer(KStringW& string, int length) {
  if (length < -1) CKThrowInvalidArgument();
  // The measuring is bounded by the capacity, so a writer who left no zero does not send it past
  // the buffer.
  string.ReleaseBuffer(length == -1 ? CKBufferText({string.data(), string.capacity() - 1}).size()
                                    : static_cast<std::size_t>(length));
}

bool CKStrAssign(KStringW& string, std::u16string_view text) noexcept {
  try {
    string = text;
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool CKStrAllocBstr(std::u16string_view text, char16_t*& bstr) noexcept {
  // The length is passed along, so zeros inside the text are copied as well.
  bstr = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return bstr != nullptr;
}

}  // namespace tsdb
