/*
 * Allocates, measures and frees BSTRs. The allocators work out a byte count and share Allocate,
 * which puts everything in one CoTaskMemAlloc block and returns a pointer just past the count.
 * Freeing and measuring step back from that pointer to the start of the block, so they accept only
 * null or a pointer with this layout.
 */
#include "platform/automation/bstr.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "platform/com/unknown.h"

namespace {

// A block is the byte count, the bytes, and enough zeros to end the text at either width.
constexpr size_t kCountSize = sizeof(UINT);
// The third zero is for odd byte counts: 3 bytes of text end inside a 16-bit unit, and the first
// whole zero unit is then bytes 4 and 5.
constexpr size_t kTerminatorSize = sizeof(char16_t) + 1;
constexpr size_t kMostBytes = 0x7FFFFFF0;

std::byte* BlockOf(BSTR text) { return reinterpret_cast<std::byte*>(text) - kCountSize; }

// Null `bytes` gives a text of `size` zero bytes for the caller to fill. Size 0 gives an empty
// text, not null; null means too large or out of memory.
BSTR Allocate(const void* bytes, size_t size) {
  if (size > kMostBytes) return nullptr;
  auto* block = static_cast<std::byte*>(CoTaskMemAlloc(kCountSize + size + kTerminatorSize));
  if (!block) return nullptr;

  const auto count = static_cast<UINT>(size);
  std::memcpy(block, &count, kCountSize);
  std::byte* text = block + kCountSize;
  if (bytes) {
    std::memcpy(text, bytes, size);
  } else {
    std::memset(text, 0, size);
  }
  std::memset(text + size, 0, kTerminatorSize);
  return reinterpret_cast<BSTR>(text);
}

}  // namespace

BSTR WINAPI SysAllocString(const char16_t* text) {
  if (!text) return nullptr;
  return Allocate(text, std::char_traits<char16_t>::length(text) * sizeof(char16_t));
}

BSTR WINAPI SysAllocStringLen(const char16_t* text, UINT length) {
  // Widened before the multiplication, so that a huge length runs into kMostBytes instead of
  // wrapping round to a small size.
  return Allocate(text, size_t{length} * sizeof(char16_t));
}

BSTR WINAPI SysAllocStringByteLen(const char* bytes, UINT byteCount) {
  return Allocate(bytes, byteCount);
}

void WINAPI SysFreeString(BSTR text) {
  if (text) CoTaskMemFree(BlockOf(text));
}

UINT WINAPI SysStringByteLen(BSTR text) {
  UINT count = 0;
  if (text) std::memcpy(&count, BlockOf(text), kCountSize);
  return count;
}

UINT WINAPI SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(char16_t); }
