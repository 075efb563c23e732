// A formula's text, one character at a time, with one character of lookahead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/text/characters.h"

namespace tsdb {

// Every kind of line break reads as one kLineBreak, and every text as if it ended with one; after
// that comes kEnd for ever. The stream refers to the text, up to its first zero character.
class FLFormulaStream {
 public:
  static constexpr char16_t kLineBreak = u'\n';
  static constexpr char16_t kEnd = u'\0';

  explicit FLFormulaStream(std::u16string_view text = {})
      : text_(text.substr(0, text.find(kEnd))), lookahead_(GetChar()) {
    Advance();
  }

  char16_t current() const { return current_.character; }
  char16_t lookahead() const { return lookahead_.character; }
  // The index of the current character.
  std::int32_t position() const { return current_.position; }
  std::int32_t length() const { return static_cast<std::int32_t>(text_.size()); }

  void Advance() {
    current_ = lookahead_;
    lookahead_ = GetChar();
  }

 private:
  struct Read {
    char16_t character;
    std::int32_t position;
  };

  Read GetChar() {
    const auto position = static_cast<std::int32_t>(next_);
    if (ended_) return {kEnd, position};

    const std::u16string_view rest = text_.substr(next_);
    const std::size_t lineBreak = CKNewlineLength(rest);
    if (lineBreak == 0 && !rest.empty()) return {text_[next_++], position};

    ended_ = lineBreak == rest.size();
    next_ += lineBreak;
    return {kLineBreak, position};
  }

  std::u16string_view text_;
  std::size_t next_ = 0;
  bool ended_ = false;
  Read lookahead_;
  Read current_{};
};

}  // namespace tsdb
