/*
 * Scrambles by XOR with bytes from a fixed table, chosen by position and mode, so a second pass
 * with the same mode restores the text. Packing adds the six-bit code around that, and a leading
 * marker tells the modes apart. Unscrambling tries the packed form first and falls back to the
 * plain XOR.
 */
#include "foundation/text/scrambler.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "foundation/text/six_bit_code.h"

namespace tsdb {
namespace {

// This lies outside the six-bit code's range of '0' to 'o', so a packed text without the marker
// cannot seem to have one.
constexpr char16_t kMarker = u'z';
constexpr std::size_t kMarkerRoom = 4;

// Texts that were scrambled once depend on this table and on the walk through it.
constexpr auto kTable = [] {
  std::array<std::uint8_t, 128> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The top bit is set in each entry, so scrambled ASCII lands in 0x80 to 0xFF and cannot pass
    // for a six-bit code.
    table[i] = static_cast<std::uint8_t>(0x80 | (i * 89 + 41));
  }
  return table;
}();

std::uint8_t TableByte(std::size_t position, int mode) {
  const std::size_t offset = mode >= kMarkedScrambleMode ? 53 : 0;
  // As 37 is odd, 128 positions in a row visit each entry once. The quotient then shifts the walk:
  // in the unmarked mode position 0 uses entry 0 and position 128 entry 1.
  return kTable[(position * 37 + position / kTable.size() + offset) % kTable.size()];
}

// None when the text is not a six-bit code; else whether there was room for the result.
std::optional<bool> Unpack(std::u16string_view code, int mode, char16_t* output,
                           std::size_t& capacity) {
  // Works on a copy, so the caller's capacity is still intact for the fallback when this is no
  // code.
  std::size_t length = capacity;
  const bool decoded = CKSixBitDecode(code, output, length);
  if (!decoded && length == 0) return std::nullopt;
  if (decoded) CKScrambleText({output, length}, output, mode);
  capacity = length;
  return decoded;
}

}  // namespace

void CKScrambleText(std::u16string_view source, char16_t* destination, int mode) {
  for (std::size_t i = 0; i < source.size(); ++i) {
    destination[i] = static_cast<char16_t>(source[i] ^ TableByte(i, mode));
  }
}

KStringW CKScrambleString(std::u16string_view text, int mode) {
  KStringW scrambled = text;
  if (!text.empty()) CKScrambleText(text, scrambled.GetBuffer(text.size()), mode);
  return scrambled;
}

bool CKScrambleAndPack(std::u16string_view text, char16_t* output, std::size_t& capacity) {
  // The room asked for exceeds what is written: one character needs 8 + 4 = 12, but the final
  // capacity is 9.
  const std::size_t needed = text.empty() ? 0 : CKSixBitCodedLength(text.size()) + kMarkerRoom;
  if (std::exchange(capacity, needed) < needed) return false;
  if (text.empty()) return true;
  if (!CKSixBitEncode(CKScrambleString(text), output + 1, capacity)) return false;
  output[0] = kMarker;
  ++capacity;
  return true;
}

KStringW CKScrambleAndPackString(std::u16string_view text) {
  return CKConvertToString(CKScrambleAndPack, text);
}

KStringW CKScramblePacked514(std::u16string_view text) {
  if (text.empty()) return {};
  return CKSixBitEncodeString(CKScrambleString(text, kUnmarkedScrambleMode));
}

bool CKUnscrambleText(std::u16string_view text, char16_t* output, std::size_t& capacity) {
  const std::optional<bool> unpacked =
      text.starts_with(kMarker) ? Unpack(text.substr(1), kMarkedScrambleMode, output, capacity)
                                : Unpack(text, kUnmarkedScrambleMode, output, capacity);
  if (unpacked) return *unpacked;
  if (std::exchange(capacity, text.size()) < text.size()) return false;
  CKScrambleText(text, output, kUnmarkedScrambleMode);
  return true;
}

KStringW CKUnscrambleString(std::u16string_view text) {
  return CKConvertToString(CKUnscrambleText, text);
}

}  // namespace tsdb
