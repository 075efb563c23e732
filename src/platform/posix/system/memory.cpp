/*
 * Keeps each global block in one zeroed allocation: a header with the size, the lock count and the
 * kind, followed by the bytes whose address is the handle. GlobalAlloc writes the header, and the
 * other calls step back from the handle to reach it, so they must be given only handles made here.
 * StrDupW and LocalFree work on the same blocks.
 */
#include "platform/system/memory.h"

#include <cstddef>
#include <cstdlib>

#include "platform/posix/system_call.h"

using namespace tsdb::posix;

namespace {

// Stands before a block's bytes. No block ever moves, so its handle is the address of its bytes.
struct alignas(std::max_align_t) BlockHeader {
  SIZE_T size;
  UINT locks;
  bool movable;
};

BlockHeader& HeaderOf(HGLOBAL block) { return static_cast<BlockHeader*>(block)[-1]; }

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T size) {
  // Without this bound, adding the header to a huge size could wrap round to a small allocation.
  constexpr SIZE_T kLargest = PTRDIFF_MAX - sizeof(BlockHeader);
  void* memory = size <= kLargest ? std::calloc(1, sizeof(BlockHeader) + size) : nullptr;
  if (!memory) return Fail<HGLOBAL>(ERROR_NOT_ENOUGH_MEMORY);
  return new (memory) BlockHeader{size, 0, (flags & GMEM_MOVEABLE) != 0} + 1;
}

void* GlobalLock(HGLOBAL block) {
  if (!block) return nullptr;
  BlockHeader& header = HeaderOf(block);
  // A movable block of size 0 counts as discarded and has no bytes to lock.
  if (header.movable && header.size == 0) return nullptr;
  if (header.movable) ++header.locks;
  return block;
}

BOOL GlobalUnlock(HGLOBAL block) {
  // Tells whether locks remain: going from 2 to 1 gives true, from 1 to 0 false. Fixed blocks
  // count no locks and give false.
  return block && HeaderOf(block).locks > 0 && --HeaderOf(block).locks > 0;
}

SIZE_T GlobalSize(HGLOBAL block) { return block ? HeaderOf(block).size : 0; }

UINT GlobalFlags(HGLOBAL block) { return block ? HeaderOf(block).locks : GMEM_INVALID_HANDLE; }

HGLOBAL GlobalFree(HGLOBAL block) {
  if (block) std::free(&HeaderOf(block));
  return nullptr;
}

char16_t* StrDupW(const char16_t* text) {
  const std::u16string_view source = TextArgument(text);
  auto* copy =
      static_cast<char16_t*>(GlobalAlloc(GMEM_ZEROINIT, (source.size() + 1) * sizeof(char16_t)));
  // This copies no terminator; the zeroed block already has one.
  if (copy) source.copy(copy, source.size());
  return copy;
}

void* LocalFree(void* block) { return GlobalFree(block); }
