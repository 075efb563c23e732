/*
 * Finds cutting places in a text and cuts there, scanning from either end. The split and the token
 * loop work on positions in the original view, and tokens are copied into strings. The pair-aware
 * search starts from the plain first hit and moves it further along for the pairs that enclose it.
 */
#include "foundation/text/splitting.h"

#include <algorithm>

namespace tsdb {
namespace {

constexpr std::size_t kNone = std::u16string_view::npos;

std::optional<std::size_t> Found(std::size_t index) {
  return index == kNone ? std::nullopt : std::optional(index);
}

std::size_t FindChar(std::u16string_view text, char16_t character, SearchDirection direction) {
  return direction == SearchDirection::kForward ? text.find(character) : text.rfind(character);
}

std::size_t FindOutsidePair(std::u16string_view text, char16_t character, char16_t opener,
                            char16_t closer, SearchDirection direction) {
  const bool forward = direction == SearchDirection::kForward;
  // Read from the end, a closer is met first and so opens the pair.
  if (!forward) std::swap(opener, closer);

  std::size_t depth = 0;
  for (std::size_t step = 0; step < text.size(); ++step) {
    const std::size_t index = forward ? step : text.size() - 1 - step;
    // The closer is tested before the opener, so that a pair of equal characters, such as quotes,
    // can close again. A closer at depth 0 closes nothing.
    if (depth > 0 && text[index] == closer) {
      --depth;
    } else if (text[index] == opener) {
      ++depth;
    } else if (depth == 0 && text[index] == character) {
      return index;
    }
  }
  return kNone;
}

}  // namespace

SplitText CKStrSplitAtChar(std::u16string_view text, char16_t character,
                           SearchDirection direction) {
  const std::size_t index = FindChar(text, character, direction);
  if (index == kNone) return {text, {}, false};
  // A match on the last character leaves an empty right side, as index + 1 is then the size.
  return {text.substr(0, index), text.substr(index + 1), true};
}

void CKStrTokenize(std::u16string_view text, std::u16string_view delimiters,
                   std::vector<KStringW>& tokens) {
  for (std::size_t start = text.find_first_not_of(delimiters); start != kNone;) {
    const std::size_t end = text.find_first_of(delimiters, start);
    // For the last token `end` is npos: the count then covers the rest, and the next search from
    // npos ends the loop.
    tokens.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(delimiters, end);
  }
}

std::optional<std::size_t> CKStrFindLast(std::u16string_view text, std::u16string_view pattern) {
  return Found(text.rfind(pattern));
}

std::optional<std::size_t> CKStrFindOutsidePairs(std::u16string_view text, char16_t character,
                                                 std::u16string_view openers,
                                                 std::u16string_view closers,
                                                 SearchDirection direction) {
  std::size_t furthest = FindChar(text, character, direction);
  // Absent altogether gives the size, in both directions; present but always enclosed by some pair
  // gives none.
  if (furthest == kNone) return text.size();
  for (std::size_t i = 0; i < std::min(openers.size(), closers.size()); ++i) {
    // Each pair is scanned on its own, ignoring the others. In "f(a,b),c" the comma search starts
    // at 3, and the round brackets move it to 6.
    const std::size_t index = FindOutsidePair(text, character, openers[i], closers[i], direction);
    if (index == kNone) return std::nullopt;
    furthest = direction == SearchDirection::kForward ? std::max(furthest, index)
                                                      : std::min(furthest, index);
  }
  return Found(furthest);
}

}  // namespace tsdb
