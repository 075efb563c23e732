// Message texts with numbered placeholders, so that a translation can order them as it likes.
//
// A placeholder is '%', the argument's number from 1 to 10 and its type: "%1s" a text, "%2c" a
// character, "%3d" a 16-bit and "%4l" a 32-bit integer. "%%" is a percent sign. A text with k
// placeholders must use each of the numbers 1 to k once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// The units in which a message is loaded and formatted, the terminator included.
inline constexpr std::size_t kMessageCapacity = 512;

// One argument of a message. It refers to its text and does not copy it.
struct MessageArgument {
  enum class Kind { kCharacter, kInteger, kText };

  MessageArgument(char16_t character) : kind(Kind::kCharacter), number(character) {}
  MessageArgument(std::int32_t integer) : kind(Kind::kInteger), number(integer) {}
  MessageArgument(std::u16string_view view) : text(view) {}
  MessageArgument(const char16_t* pointer) : text(CKTextView(pointer)) {}
  MessageArgument(const KStringW& string) : text(string) {}

  Kind kind = Kind::kText;
  std::int32_t number = 0;
  std::u16string_view text;
};

// Written in braces: CKFormatMessage(id, {name, count}).
using MessageArguments = std::initializer_list<MessageArgument>;

// Writes the terminated text, cut to fit. False for a malformed format and for an argument that is
// missing or of another type; arguments that the format does not use are ignored.
bool CKFormatPositional(std::span<char16_t> output, std::u16string_view format,
                        std::span<const MessageArgument> arguments);

// The message's text, formatted. None when it has no text, does not format, or memory runs out.
std::optional<KStringW> CKFormatMessage(Status id, MessageArguments arguments = {}) noexcept;
std::optional<KStringW> CKFormatMessageV(Status id,
                                         std::span<const MessageArgument> arguments) noexcept;

// The same into a string, which is left empty on failure.
bool CKStrLoadMessage(KStringW& string, Status id, MessageArguments arguments = {}) noexcept;

// The message's text as it stands. False, and the string unchanged, when there is none.
bool CKStrLoadString(KStringW& string, Status id) noexcept;

// The diagnostic trace, which is compiled out.
template <class... Arguments>
void CKTrace(int /*level*/, std::u16string_view /*format*/, const Arguments&...) {}

}  // namespace tsdb
