// UTF-8, for file names, terminals and outside libraries. Ill-formed input becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace tsdb {
namespace utf8_detail {

inline constexpr char32_t kReplacement = 0xFFFD;
inline constexpr char32_t kFirstPaired = 0x10000;

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t c) { return IsHighSurrogate(c) || IsLowSurrogate(c); }

// Both remove the first character of a text that is not empty.
constexpr char32_t TakeCharacter(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (!IsHighSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) return kReplacement;

  const char32_t second = text.front();
  text.remove_prefix(1);
  return kFirstPaired + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

constexpr char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead > 0xF4) return kReplacement;

  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstPaired};
  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t c = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    c = c << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return c < kSmallest[trailing] || c > 0x10FFFF || IsSurrogate(c) ? kReplacement : c;
}

}  // namespace utf8_detail

// Both append to anything that has `+=` for one unit.
template <typename Out>
void AppendUtf8(Out& out, std::u16string_view text) {
  constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  while (!text.empty()) {
    const char32_t c = utf8_detail::TakeCharacter(text);
    int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < utf8_detail::kFirstPaired ? 2 : 3;
    out += static_cast<char>(kLeadMarks[trailing] | c >> 6 * trailing);
    while (trailing-- > 0) out += static_cast<char>(0x80 | (c >> 6 * trailing & 0x3F));
  }
}

template <typename Out>
void AppendUtf16(Out& out, std::string_view text) {
  while (!text.empty()) {
    const char32_t c = utf8_detail::TakeCharacter(text);
    if (c < utf8_detail::kFirstPaired) {
      out += static_cast<char16_t>(c);
    } else {
      out += static_cast<char16_t>(0xD800 | (c - utf8_detail::kFirstPaired) >> 10);
      out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
  }
}

inline std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendUtf8(out, text);
  return out;
}

inline std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  AppendUtf16(out, text);
  return out;
}

}  // namespace tsdb
