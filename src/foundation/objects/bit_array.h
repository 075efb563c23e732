// Bits packed into bytes: bit i is bit i % 8, counted from the least significant, of byte i / 8.
// Reaching for a bit outside the bytes raises the invalid-argument exception.
#pragma once

#include <cstdint>

#include "foundation/bytes/byte_span.h"
#include "foundation/objects/object.h"
#include "foundation/objects/value_array.h"

namespace tsdb {

// The index is a 16-bit number; a larger one wraps.
void CKClearBit(MutableByteSpan bytes, int index);
// From `first` to `last` inclusive.
void CKSetBitRange(MutableByteSpan bytes, int first, int last);

// What answers false has changed nothing.
class CKBitArray : public CKObject {
 public:
  int size() const { return bitCount_; }
  // A growth step below 1 keeps the present one.
  bool SetSize(int bits, int growBits = 0) noexcept;

  ByteSpan GetBytes() const { return {bytes_.begin(), bytes_.end()}; }
  // Leaves the number of bits as it is.
  bool SetBytes(ByteSpan bytes) noexcept;
  bool Copy(const CKBitArray& other) noexcept;

  // The two ranges may overlap.
  void CopyBits(int destination, int source, int count);

  // The number of bits, the number of bytes and the bytes.
  Status SerializeStatus(CArchive& archive) override;

 private:
  void Store(CArchive& archive) const;
  void Load(CArchive& archive);

  int bitCount_ = 0;
  CKByteArray bytes_;
};

}  // namespace tsdb
