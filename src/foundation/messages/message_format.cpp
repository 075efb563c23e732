/*
 * Expands numbered placeholders into a fixed buffer and builds the message loaders on top of that.
 * CKFormatPositional scans the format once, sending plain units and checked arguments to an Output
 * that cuts what does not fit. The loaders look the text up by id, format it on the stack and only
 * then assign it to a string. Failures, lack of memory among them, come back as a result, since
 * the loaders are noexcept.
 */
#include "foundation/messages/message_format.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "foundation/messages/message_table.h"
#include "foundation/text/characters.h"
#include "foundation/text/string_edit.h"

namespace tsdb {
namespace {

constexpr std::size_t kMaxArguments = 10;

// Fills a buffer, always leaving room for the terminator.
class Output {
 public:
  // The buffer must hold at least one unit. From here on room_ starts at the current terminator,
  // so the text is terminated after every step.
  explicit Output(std::span<char16_t> buffer) : room_(buffer) { room_[0] = 0; }

  void Put(char16_t unit) {
    // The last unit belongs to the terminator; what comes after is dropped silently.
    if (room_.size() == 1) return;
    room_[0] = unit;
    room_ = room_.subspan(1);
    room_[0] = 0;
  }

  // A value that does not fit ends in an ellipsis, or is left out if little else would show.
  void PutValue(std::u16string_view value) {
    constexpr std::u16string_view kEllipsis = u"...";
    const std::size_t fitting = room_.size() - 1;
    if (value.size() <= fitting) {
      PutAll(value);
    } else if (fitting > kEllipsis.size()) {
      // With room for 10 units, a value of 12 shows its first 7 and the ellipsis. With room for 3
      // or fewer, a value that is too long adds nothing.
      PutAll(value.substr(0, fitting - kEllipsis.size()));
      PutAll(kEllipsis);
    }
  }

  void PutNumber(std::int32_t number) {
    // Eleven units hold the longest value, "-2147483648", so the conversion cannot run out of
    // space.
    std::array<char, 11> narrow;
    std::array<char16_t, 11> wide;
    char* end = std::to_chars(narrow.data(), narrow.data() + narrow.size(), number).ptr;
    std::copy(narrow.data(), end, wide.begin());
    PutValue({wide.data(), static_cast<std::size_t>(end - narrow.data())});
  }

 private:
  void PutAll(std::u16string_view text) {
    for (const char16_t unit : text) Put(unit);
  }

  std::span<char16_t> room_;
};

struct Placeholder {
  std::size_t index;
  char16_t type;
};

// Takes the number and type that follow a '%' off the format.
std::optional<Placeholder> TakePlaceholder(std::u16string_view& format) {
  std::size_t number = 0;
  for (; !format.empty() && CKIsDigit(format[0]); format.remove_prefix(1)) {
    number = number * 10 + static_cast<std::size_t>(format[0] - u'0');
    // Checked at each digit, so a long run of digits cannot overflow the number.
    if (number > kMaxArguments) return std::nullopt;
  }
  // Refuses "%s" and "%0s", which name no argument, and a format that ends before the type.
  if (number == 0 || format.empty()) return std::nullopt;
  const char16_t type = format[0];
  format.remove_prefix(1);
  return Placeholder{number - 1, type};
}

bool PutArgument(Output& output, char16_t type, const MessageArgument& argument) {
  using Kind = MessageArgument::Kind;
  if (type == u's' && argument.kind == Kind::kText) {
    output.PutValue(argument.text);
  } else if (type == u'c' && argument.kind == Kind::kCharacter) {
    output.Put(static_cast<char16_t>(argument.number));
  } else if (type == u'd' && argument.kind == Kind::kInteger) {
    // Only the low 16 bits count, as a signed number: 70000 prints as 4464.
    output.PutNumber(static_cast<std::int16_t>(argument.number));
  } else if (type == u'l' && argument.kind == Kind::kInteger) {
    output.PutNumber(argument.number);
  } else {
    // Types must match exactly, because nothing is converted: "%1d" with a text argument fails the
    // whole message.
    return false;
  }
  return true;
}

}  // namespace

bool CKFormatPositional(std::span<char16_t> buffer, std::u16string_view format,
                        std::span<const MessageArgument> arguments) {
  if (buffer.empty()) return false;
  Output output(buffer);
  unsigned used = 0;
  std::size_t placeholders = 0;
  while (!format.empty()) {
    const char16_t unit = format[0];
    const bool doubled = format.starts_with(u"%%");
    // A doubled percent sign is taken whole, so "%%1s" prints "%1s" and uses no argument.
    format.remove_prefix(doubled ? 2 : 1);
    if (doubled || unit != u'%') {
      output.Put(unit);
      continue;
    }
    const std::optional<Placeholder> next = TakePlaceholder(format);
    // The limit on placeholders also keeps the shifts below within the width of an unsigned.
    if (!next || next->index >= arguments.size() || ++placeholders > kMaxArguments) return false;
    if (!PutArgument(output, next->type, arguments[next->index])) return false;
    used |= 1u << next->index;
  }
  // Each argument used sets its bit, and k placeholders must set exactly the lowest k. "%2s %1s"
  // gives 3 and passes; "%1s %1s" gives 1 where 3 is needed, and "%2s" alone gives 2 where 1 is
  // needed. On failure the buffer may already hold part of the text.
  return used == (1u << placeholders) - 1;
}

std::optional<KStringW> CKFormatMessageV(Status id,
                                         std::span<const MessageArgument> arguments) noexcept {
  const std::u16string_view format = CKFindMessage(id).substr(0, kMessageCapacity - 1);
  std::array<char16_t, kMessageCapacity> buffer;
  KStringW text;
  if (format.empty() || !CKFormatPositional(buffer, format, arguments) ||
      !CKStrAssign(text, buffer.data())) {
    return std::nullopt;
  }
  return text;
}

std::optional<KStringW> CKFormatMessage(Status id, MessageArguments arguments) noexcept {
  return CKFormatMessageV(id, arguments);
}

bool CKStrLoadMessage(KStringW& string, Status id, MessageArguments arguments) noexcept {
  const std::optional<KStringW> text = CKFormatMessage(id, arguments);
  // Assigned only after formatting, so an argument may refer to the string that is being replaced.
  string = text.value_or(KStringW());
  return text.has_value();
}

bool CKStrLoadString(KStringW& string, Status id) noexcept {
  const std::u16string_view text = CKFindMessage(id);
  if (text.empty()) return false;
  if (CKStrAssign(string, text)) return true;
  // Here a text exists but could not be stored, so the string is emptied; an unknown id leaves it
  // alone.
  string.Clear();
  return false;
}

}  // namespace tsdb
