// Matching a whole text against a pattern, in O(text x pattern) time and without allocating.
// An escape makes the next character literal; one that ends the pattern matches itself.
#pragma once

#include <span>
#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

// '*' matches any run, '?' any one character, and the escape is a backslash.
bool CKWildcardMatch(std::u16string_view text, std::u16string_view pattern, bool caseSensitive);
bool CKWildcardMatchExact(std::u16string_view text, std::u16string_view pattern);

// The same with wildcards and an escape of the caller's choice.
bool CKLikeMatch(std::u16string_view text, std::u16string_view pattern, bool caseSensitive,
                 char16_t singleWildcard, char16_t multiWildcard, char16_t escape);

inline bool CKLikeMatchAny(std::u16string_view text, std::span<const KStringW> patterns,
                           bool caseSensitive, char16_t singleWildcard, char16_t multiWildcard,
                           char16_t escape) {
  for (const KStringW& pattern : patterns) {
    if (CKLikeMatch(text, pattern, caseSensitive, singleWildcard, multiWildcard, escape))
      return true;
  }
  return false;
}

}  // namespace tsdb
