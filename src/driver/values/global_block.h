// The global memory blocks in which the host's records hold blobs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/types.h"
#include "tsdb/result_codes.h"
#include "tsdb/value_types.h"

namespace tsdb {

// Shows a block's bytes for as long as it lives. A null handle has none.
class LockedBlock {
 public:
  explicit LockedBlock(HGLOBAL block);
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;
  ~LockedBlock();

  std::span<std::uint8_t> bytes() const { return bytes_; }

 private:
  HGLOBAL block_;
  std::span<std::uint8_t> bytes_;
};

// A movable, shareable block that the caller frees; null for no bytes. Throw std::bad_alloc.
[[nodiscard]] HGLOBAL NewGlobalBlock(std::span<const std::uint8_t> bytes);
[[nodiscard]] HGLOBAL CopyGlobalBlock(HGLOBAL block);

bool IsValidGlobalHandle(HGLOBAL block);

// Hands `block` on when it is a valid handle and `type` is kDbBlob.
DbResultCode CheckGlobalHandle(HGLOBAL block, DbValueType type, HGLOBAL& checked);

// Where a bitmap file begins in a blob: the first "BM" within its first 100 bytes.
std::optional<std::size_t> FindBitmapSignature(HGLOBAL block);

}  // namespace tsdb
