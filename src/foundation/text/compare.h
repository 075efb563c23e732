// Comparing and searching by the collation of the user's locale. Nothing here allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tsdb {

enum class Collation { kFailed = 0, kLess = 1, kEqual = 2, kGreater = 3 };

// The flags of CKCompareStrings are the system's; these are the two in use.
inline constexpr std::uint32_t kCompareWithCase = 0;
inline constexpr std::uint32_t kCompareIgnoreCase = 1;

Collation CKCompareStrings(std::uint32_t flags, std::u16string_view a, std::u16string_view b);

// These answer -1, 0 or 1.
int CKCompare(std::u16string_view a, std::u16string_view b);
int CKCompare(std::u16string_view a, std::u16string_view b, bool caseSensitive);
int CKCompareNoCase(std::u16string_view a, std::u16string_view b);
// The first `count` units of `a` against the whole of `b`.
int CKCompareN(std::u16string_view a, std::u16string_view b, std::size_t count);
// Narrow texts; null is the empty text.
int CKCompareA(const char* a, const char* b);

inline bool CKEqualNoCase(std::u16string_view a, std::u16string_view b) {
  return CKCompareNoCase(a, b) == 0;
}

bool CKStartsWith(std::u16string_view text, std::u16string_view prefix, bool caseSensitive);
bool CKEndsWith(std::u16string_view text, std::u16string_view suffix, bool caseSensitive);

// The same two under the names that the string utilities use.
inline constexpr auto& CKStrStartsWith = CKStartsWith;
inline constexpr auto& CKStrEndsWith = CKEndsWith;

// The index of the first match. A whole word has no letter directly before or after it.
std::optional<std::size_t> CKFindText(std::u16string_view text, std::u16string_view pattern,
                                      bool caseSensitive, bool wholeWord);

}  // namespace tsdb
