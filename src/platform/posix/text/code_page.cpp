/*
 * Converts between UTF-16 and Windows-1252, where each byte corresponds to exactly one unit. The
 * single-character FromAnsi and ToAnsi hold the mapping, and the string versions and the Windows
 * calls apply it unit by unit. Convert does the argument checks, measuring and cutting for both
 * directions, so the two calls differ only in the map they pass.
 */
#include "platform/text/code_page.h"

#include <algorithm>

#include "platform/posix/system_call.h"
#include "platform/posix/text/units.h"

namespace tsdb::posix {
namespace {

constexpr UINT kWindows1252 = 1252;
constexpr char kUnmappable = '?';

// The only bytes that differ from Latin-1. The five unassigned ones stand for themselves.
constexpr unsigned kFirstSpecialByte = 0x80;
constexpr std::u16string_view kSpecialBytes =
    u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F"
    u"\x90‘’“”•–—˜™š›œ\x9DžŸ";
// A position in the table plus 0x80 is the byte, so a missing entry would shift all that follow.
static_assert(kSpecialBytes.size() == 32);

// The subtraction is unsigned, so codes below 0x80 wrap to huge values and one comparison checks
// both ends.
constexpr bool IsSpecial(unsigned code) { return code - kFirstSpecialByte < kSpecialBytes.size(); }

// Every character is one unit on both sides, so one loop serves both directions.
template <typename From, typename To, typename Map>
int Convert(UINT codePage, const From* source, int length, To* out, int capacity, Map map) {
  const bool isAnsi = codePage == CP_ACP || codePage == CP_THREAD_ACP || codePage == kWindows1252;
  if (!isAnsi || !source || length == 0 || capacity < 0 || (capacity > 0 && !out)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // A negative length converts and counts the terminator too: "abc" answers 4. With an explicit
  // length no terminator is added.
  if (length < 0) length = static_cast<int>(TextArgument(source).size() + 1);
  if (capacity == 0) return length;

  // A buffer that is too small still receives the part that fits, although the answer is then 0.
  std::transform(source, source + std::min(length, capacity), out, map);
  return length <= capacity ? length : Fail(ERROR_INSUFFICIENT_BUFFER);
}

}  // namespace

char16_t FromAnsi(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return IsSpecial(code) ? kSpecialBytes[code - kFirstSpecialByte] : code;
}

std::optional<char> ToAnsi(char16_t unit) {
  if (unit <= 0xFF && !IsSpecial(unit)) return static_cast<char>(unit);
  // The euro sign is found at index 0 and becomes 0x80, and Ÿ at index 31 becomes 0x9F.
  const size_t index = kSpecialBytes.find(unit);
  if (index == kSpecialBytes.npos) return std::nullopt;
  return static_cast<char>(kFirstSpecialByte + index);
}

std::u16string FromAnsi(std::string_view text) {
  std::u16string wide;
  for (const char byte : text) wide += FromAnsi(byte);
  return wide;
}

std::string ToAnsi(std::u16string_view text) {
  std::string narrow;
  for (const char16_t unit : text) narrow += ToAnsi(unit).value_or(kUnmappable);
  return narrow;
}

}  // namespace tsdb::posix

using namespace tsdb::posix;

UINT GetACP() { return kWindows1252; }

int MultiByteToWideChar(UINT codePage, DWORD, const char* source, int length, char16_t* out,
                        int capacity) {
  // FromAnsi is overloaded, so a lambda is needed to choose the version for one byte.
  return Convert(codePage, source, length, out, capacity, [](char byte) { return FromAnsi(byte); });
}

int WideCharToMultiByte(UINT codePage, DWORD, const char16_t* source, int length, char* out,
                        int capacity, const char* defaultChar, BOOL* usedDefault) {
  // Cleared before the arguments are checked. A call that only measures maps nothing and so leaves
  // it false.
  if (usedDefault) *usedDefault = false;
  return Convert(codePage, source, length, out, capacity, [&](char16_t unit) {
    if (const std::optional<char> byte = ToAnsi(unit)) return *byte;
    if (usedDefault) *usedDefault = true;
    return defaultChar ? *defaultChar : kUnmappable;
  });
}

BOOL IsDBCSLeadByte(BYTE) { return false; }

char* CharNextA(const char* text) { return const_cast<char*>(*text ? text + 1 : text); }
