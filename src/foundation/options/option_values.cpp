/*
 * Converts single options between typed values and the profile's texts and numbers. The readers
 * pass the caller's current value down as the default, so a missing entry hands it back unchanged.
 * Bools, colours and rectangles travel as text through ReadStringOption and WriteStringOption; the
 * 16-bit and unsigned readers go through ReadIntOption. Colours and rectangles are parsed by the
 * small Take functions, which cut what they recognise off the front of a view.
 */
#include "foundation/options/option_values.h"

#include <charconv>
#include <limits>
#include <string>

#include "foundation/system/profile.h"
#include "foundation/text/ansi.h"
#include "foundation/text/hexadecimal.h"
#include "foundation/text/number_format.h"

namespace tsdb {
namespace {

constexpr char16_t kYes[] = u"Yes";
constexpr char16_t kNo[] = u"No";

KStringW ReadText(const char16_t* section, const char16_t* key, KStringW fallback = {}) {
  ReadStringOption(section, key, fallback);
  return fallback;
}

// On a mismatch the text stays untouched, so callers can try one prefix after another.
bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Skips blanks and a sign, and answers whether that was a minus.
bool TakeSign(std::string_view& text) {
  while (Take(text, " ") || Take(text, "\t")) continue;
  return !Take(text, "+") && Take(text, "-");
}

// False without a digit. Too many digits give the largest number.
bool TakeNumber(std::string_view& text, int base, bool negative, std::uint32_t& number) {
  // from_chars leaves its output alone when the number overflows but still moves past the digits,
  // so this starting value becomes the result.
  std::uint32_t magnitude = std::numeric_limits<std::uint32_t>::max();
  const char* end = std::from_chars(text.data(), text.data() + text.size(), magnitude, base).ptr;
  if (end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  // Unsigned wrap-around makes the two's complement: "-5" gives 0xFFFFFFFB, which ReadRectOption
  // casts back to -5.
  number = negative ? 0 - magnitude : magnitude;
  return true;
}

}  // namespace

void ReadBoolOption(const char16_t* section, const char16_t* key, bool& value) {
  // The current value goes in as its own text, so a missing key yields it again, and a text other
  // than the two changes nothing.
  const KStringW text = ReadText(section, key, value ? kYes : kNo);
  if (text == kYes) value = true;
  if (text == kNo) value = false;
}

void ReadShortOption(const char16_t* section, const char16_t* key, std::int16_t& value) {
  std::int32_t number = value;
  ReadIntOption(section, key, number);
  // Keeps the low 16 bits: a stored 65537 is read as 1.
  value = static_cast<std::int16_t>(number);
}

void ReadIntOption(const char16_t* section, const char16_t* key, std::int32_t& value) {
  // The inner call runs first, and its answer is the default of the outer one. With 120 in
  // `value`, 60 in the machine's profile and nothing in the application's, the result is 60.
  value = CKGetProfileInt(section, key, CKReadMachineProfileInt(section, key, value));
}

void ReadDWordOption(const char16_t* section, const char16_t* key, std::uint32_t& value) {
  // The casts keep the bit pattern, so 0xFFFFFFFF passes through as -1 and comes back whole.
  auto number = static_cast<std::int32_t>(value);
  ReadIntOption(section, key, number);
  value = static_cast<std::uint32_t>(number);
}

void ReadStringOption(const char16_t* section, const char16_t* key, KStringW& value) {
  const KStringW machineDefault = CKReadMachineProfileString(section, key, value.c_str());
  value = CKGetProfileString(section, key, machineDefault.c_str());
}

void ReadNumberTextOption(const char16_t* section, const char16_t* key, std::uint32_t& value) {
  const std::string stored = CKWideToAnsi(ReadText(section, key));
  std::string_view text = stored;
  const bool negative = TakeSign(text);
  // "0x" is cut off because from_chars does not accept it, but a leading "0" stays, so that a lone
  // "0" still has a digit to parse. "010" gives 8, "0x10" gives 16.
  const int base = Take(text, "0x") || Take(text, "0X") ? 16 : text.starts_with('0') ? 8 : 10;
  TakeNumber(text, base, negative, value);
}

void ReadRectOption(const char16_t* section, const char16_t* key, OptionRect& value) {
  const std::string stored = CKWideToAnsi(ReadText(section, key));
  std::string_view text = stored;
  for (std::int32_t* side : {&value.left, &value.top, &value.right, &value.bottom}) {
    const bool negative = TakeSign(text);
    std::uint32_t number = 0;
    if (!TakeNumber(text, 10, negative, number)) return;
    *side = static_cast<std::int32_t>(number);
    // The comma must follow the digits directly, while blanks after it are skipped by TakeSign.
    // "10, 20,x" sets left to 10 and top to 20 and leaves right and bottom alone.
    if (!Take(text, ",")) return;
  }
}

bool WriteBoolOption(const char16_t* section, const char16_t* key, bool value) {
  return WriteStringOption(section, key, value ? kYes : kNo);
}

bool WriteShortOption(const char16_t* section, const char16_t* key, std::int16_t value) {
  return WriteIntOption(section, key, value);
}

bool WriteIntOption(const char16_t* section, const char16_t* key, std::int32_t value) {
  return CKWriteProfileInt(section, key, value);
}

bool WriteStringOption(const char16_t* section, const char16_t* key, const char16_t* value) {
  return CKWriteProfileString(section, key, value);
}

bool WriteColourOption(const char16_t* section, const char16_t* key, OptionColour value) {
  return WriteStringOption(section, key, (u"0x" + CKFormatHex(value.value)).c_str());
}

bool WriteRectOption(const char16_t* section, const char16_t* key, const OptionRect& value) {
  const KStringW text = CKStrFormatLong(value.left) + u',' + CKStrFormatLong(value.top) + u',' +
                        CKStrFormatLong(value.right) + u',' + CKStrFormatLong(value.bottom);
  return WriteStringOption(section, key, text.c_str());
}

int LookupOptionName(std::u16string_view text, OptionNames names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (text == names[i]) return static_cast<int>(i);
  }
  return -1;
}

const char16_t* OptionNameAt(int index, OptionNames names) {
  // The sign is tested before the cast, which would turn -1, the answer of LookupOptionName for an
  // unknown text, into a huge index.
  return index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[index] : u"";
}

}  // namespace tsdb
