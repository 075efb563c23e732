/*
 * Moves text through 24-bit groups, highest bits first: three bytes in, four printable characters
 * out. A leading group holds the character count, which lets the decoder check the total length
 * and drop the padding of the last group. For example, "ABC" becomes "0003@D93".
 */
#include "foundation/text/six_bit_code.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "foundation/text/characters.h"

namespace tsdb {
namespace {

constexpr char16_t kFirstCode = u'0';
constexpr std::uint32_t kSixBits = 0x3F;
// The count has to fit into the one 24-bit group that carries it.
constexpr std::size_t kLargestGroup = 0xFFFFFF;
constexpr std::size_t kCodesPerGroup = 4;
constexpr std::size_t kBytesPerGroup = 3;

bool IsCode(char16_t unit) { return unit >= kFirstCode && unit <= kFirstCode + kSixBits; }

void PutGroup(char16_t*& output, std::uint32_t group) {
  for (int shift = 18; shift >= 0; shift -= 6) {
    *output++ = static_cast<char16_t>(kFirstCode + (group >> shift & kSixBits));
  }
}

std::uint32_t TakeGroup(std::u16string_view& code) {
  std::uint32_t group = 0;
  for (const char16_t unit : code.substr(0, kCodesPerGroup)) {
    group = group << 6 | static_cast<std::uint32_t>(unit - kFirstCode);
  }
  // Needs at least four units; the length checks in CKSixBitDecode see to that.
  code.remove_prefix(kCodesPerGroup);
  return group;
}

bool Refuse(std::size_t& capacity, std::size_t needed) {
  capacity = needed;
  return false;
}

}  // namespace

bool CKSixBitEncode(std::u16string_view text, char16_t* output, std::size_t& capacity) {
  if (text.size() > kLargestGroup) return Refuse(capacity, 0);
  const std::size_t length = CKSixBitCodedLength(text.size());
  if (std::exchange(capacity, length) < length) return false;

  PutGroup(output, static_cast<std::uint32_t>(text.size()));
  for (std::size_t first = 0; first < text.size(); first += kBytesPerGroup) {
    std::uint32_t group = 0;
    for (std::size_t i = first; i < first + kBytesPerGroup; ++i) {
      // The last group can reach past the end of the text, hence the checked access. High bytes
      // are lost here.
      group = group << 8 | static_cast<std::uint8_t>(CKCharAt(text, i));
    }
    PutGroup(output, group);
  }
  return true;
}

bool CKSixBitDecode(std::u16string_view code, char16_t* output, std::size_t& capacity) {
  const std::size_t codedLength = code.size();
  if (codedLength < kCodesPerGroup || !std::all_of(code.begin(), code.end(), IsCode)) {
    return Refuse(capacity, 0);
  }
  const std::size_t length = TakeGroup(code);
  if (codedLength != CKSixBitCodedLength(length)) return Refuse(capacity, 0);
  // Whole groups are written, so the output can run past the text: four characters write six
  // units.
  if (capacity < length + kBytesPerGroup) return Refuse(capacity, length + kBytesPerGroup);

  while (!code.empty()) {
    const std::uint32_t group = TakeGroup(code);
    for (int shift = 16; shift >= 0; shift -= 8) {
      *output++ = static_cast<std::uint8_t>(group >> shift);
    }
  }
  capacity = length;
  return true;
}

KStringW CKConvertToString(TextConverter& convert, std::u16string_view input) {
  std::size_t capacity = 0;
  // The first call has no room and just asks for the size. Success here means an empty result, and
  // a capacity of 0 means input that cannot be converted.
  if (convert(input, nullptr, capacity) || capacity == 0) return {};
  KStringW result;
  if (!convert(input, result.GetBuffer(capacity), capacity)) return {};
  // The length written can be smaller than the room that was asked for.
  result.ReleaseBuffer(capacity);
  return result;
}

}  // namespace tsdb
