// Cutting a text at characters, and finding the places to cut. Views point into the given text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/text/kstring.h"

namespace tsdb {

enum class SearchDirection { kForward, kBackward };

struct SplitText {
  std::u16string_view left;  // the whole text when the character is not found
  std::u16string_view right;
  bool found = false;
};

SplitText CKStrSplitAtChar(std::u16string_view text, char16_t character, SearchDirection direction);

// Appends the runs between delimiters; there are no empty tokens.
void CKStrTokenize(std::u16string_view text, std::u16string_view delimiters,
                   std::vector<KStringW>& tokens);

std::optional<std::size_t> CKStrFindLast(std::u16string_view text, std::u16string_view pattern);

// `openers[i]` and `closers[i]` form a pair, which may nest. For each pair the first occurrence
// outside it is looked for; the answer is the furthest of these, or none if a pair has none. A
// character that does not occur at all gives the end of the text, its size.
std::optional<std::size_t> CKStrFindOutsidePairs(std::u16string_view text, char16_t character,
                                                 std::u16string_view openers,
                                                 std::u16string_view closers,
                                                 SearchDirection direction);

}  // namespace tsdb
