/*
 * Copies blob bytes into global memory blocks and reads them through LockedBlock, which keeps the
 * block locked for its own lifetime. A span taken from a LockedBlock must therefore not outlive
 * it.
 */
#include "driver/values/global_block.h"

#include <algorithm>
#include <new>

#include "platform/system/memory.h"

namespace tsdb {

LockedBlock::LockedBlock(HGLOBAL block) : block_(block) {
  if (void* bytes = block ? GlobalLock(block) : nullptr) {
    bytes_ = {static_cast<std::uint8_t*>(bytes), GlobalSize(block)};
  }
}

LockedBlock::~LockedBlock() {
  if (bytes_.data()) GlobalUnlock(block_);
}

HGLOBAL NewGlobalBlock(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return nullptr;
  // GlobalAlloc may round the size up, and GlobalSize then reports the larger one; GMEM_ZEROINIT
  // makes the surplus read as zeros.
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, bytes.size());
  if (!block) throw std::bad_alloc();
  std::copy(bytes.begin(), bytes.end(), LockedBlock(block).bytes().begin());
  return block;
}

HGLOBAL CopyGlobalBlock(HGLOBAL block) { return NewGlobalBlock(LockedBlock(block).bytes()); }

bool IsValidGlobalHandle(HGLOBAL block) {
  return block && GlobalFlags(block) != GMEM_INVALID_HANDLE;
}

DbResultCode CheckGlobalHandle(HGLOBAL block, DbValueType type, HGLOBAL& checked) {
  if (!block) return kDbInvalidArgument;
  if (type != kDbBlob) return kDbUnsupportedConversion;
  checked = IsValidGlobalHandle(block) ? block : nullptr;
  return checked ? kDbOk : kDbFailed;
}

std::optional<std::size_t> FindBitmapSignature(HGLOBAL block) {
  constexpr std::size_t kSearched = 100;
  const LockedBlock locked(block);
  const auto bytes = locked.bytes();
  // Adding 1 to `i`, instead of taking 1 from the unsigned size, keeps an empty block from
  // wrapping around. The last start tried is 98.
  for (std::size_t i = 0; i + 1 < std::min(bytes.size(), kSearched); ++i) {
    if (bytes[i] == 'B' && bytes[i + 1] == 'M') return i;
  }
  return std::nullopt;
}

}  // namespace tsdb
