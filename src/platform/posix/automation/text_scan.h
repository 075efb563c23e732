// Taking ASCII off the front of a text, for the parsers of numbers and dates.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace tsdb {

constexpr char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

// `word` is in lower case.
constexpr bool IsWord(std::u16string_view text, std::u16string_view word) {
  return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                    [](char16_t a, char16_t b) { return LowerAscii(a) == b; });
}

// Takes one character if it is among the lower-case `choices`.
constexpr bool Take(std::u16string_view& text, std::u16string_view choices) {
  if (text.empty() || choices.find(LowerAscii(text.front())) == choices.npos) return false;
  text.remove_prefix(1);
  return true;
}

constexpr void SkipBlanks(std::u16string_view& text) {
  while (Take(text, u" \t\r\n")) continue;
}

constexpr std::optional<int> TakeDigit(std::u16string_view& text, int radix = 10) {
  if (text.empty()) return std::nullopt;
  const size_t digit = std::u16string_view(u"0123456789abcdef", radix).find(LowerAscii(text[0]));
  if (digit == text.npos) return std::nullopt;
  text.remove_prefix(1);
  return static_cast<int>(digit);
}

// Takes a run of digits. Beyond a hundred million the value is merely large.
constexpr std::optional<int> TakeInteger(std::u16string_view& text) {
  std::optional<int> value;
  while (const auto digit = TakeDigit(text)) {
    value = std::min(value.value_or(0), 100'000'000) * 10 + *digit;
  }
  return value;
}

}  // namespace tsdb
