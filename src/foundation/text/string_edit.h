// Searching, slicing and editing wide strings by unit index. A negative index or count is taken
// as 0 unless said otherwise. Like KStringW, an edit throws std::bad_alloc when memory runs out.
#pragma once

#include <cstddef>
#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

// The class library has no string class of its own.
using CString = KStringW;

inline constexpr int kNotFound = -1;

// The index of the first exact occurrence, else kNotFound, as for a start outside the text.
int CKStrFind(std::u16string_view text, std::u16string_view sought, int start = 0);
int CKStrFindChar(std::u16string_view text, char16_t sought, int start = 0);
int CKStrFindOneOf(std::u16string_view text, std::u16string_view set);
// By the user's collation, ignoring case.
int CKStrFindText(std::u16string_view text, std::u16string_view sought);

// Whatever lies past the end is left out.
KStringW CKStrLeft(std::u16string_view text, int count);
KStringW CKStrRight(std::u16string_view text, int count);
KStringW CKStrMid(std::u16string_view text, int from);
KStringW CKStrMid(std::u16string_view text, int from, int count);

void CKStrDelete(KStringW& string, int index, int count);
void CKStrDeleteAt(KStringW& string, int index);
// An index equal to the length appends; any other outside the string changes nothing.
void CKStrSetAt(KStringW& string, int index, char16_t character);
// Replaces every occurrence, from the left, and answers how many there were.
int CKStrReplace(KStringW& string, std::u16string_view oldText, std::u16string_view newText);

void CKStrMakeLower(KStringW& string);
void CKStrMakeUpper(KStringW& string);

// Blanks are what CKIsBlank accepts: line breaks stay.
void CKStrTrimLeft(KStringW& string);
void CKStrTrimRight(KStringW& string);
void CKStrTrim(KStringW& string);
std::size_t CKCountLeadingBlanks(std::u16string_view text);
std::size_t CKStrCountTrailingBlanks(std::u16string_view text);
// The part of `text` that CKStrTrim would leave.
std::u16string_view CKTrimmed(std::u16string_view text);

// A writable buffer of at least `length` units; null for a negative length or without memory.
char16_t* CKStrGetBuffer(KStringW& string, int length) noexcept;
// Ends the write; -1 measures up to the first zero. A length outside the buffer raises the
// invalid-argument exception.
void CKStrReleaseBuffer(KStringW& string, int length = -1);

// These answer false when memory runs out. The caller frees the BSTR, which is null on failure.
bool CKStrAssign(KStringW& string, std::u16string_view text) noexcept;
bool CKStrAllocBstr(std::u16string_view text, char16_t*& bstr) noexcept;

}  // namespace tsdb
