#include "foundation/objects/bit_array.h"

#include <algorithm>
#include <vector>

#include "foundation/errors/current_error.h"
#include "platform/classlib/archive.h"
#include "platform/classlib/exceptions.h"

namespace tsdb {
namespace {

int BytesFor(int bits) { return bits / 8 + (bits % 8 != 0 ? 1 : 0); }

std::uint8_t& ByteOf(MutableByteSpan bytes, std::int64_t bit) {
  if (bit < 0 || bit / 8 >= std::ssize(bytes)) CKThrowInvalidArgument();
  return bytes[static_cast<std::size_t>(bit / 8)];
}

bool GetBit(MutableByteSpan bytes, std::int64_t bit) {
  const std::uint8_t byte = ByteOf(bytes, bit);
  return (byte >> bit % 8 & 1) != 0;
}

void SetBit(MutableByteSpan bytes, std::int64_t bit, bool value) {
  std::uint8_t& byte = ByteOf(bytes, bit);
  const int mask = 1 << bit % 8;
  byte = static_cast<std::uint8_t>(value ? byte | mask : byte & ~mask);
}

}  // namespace

void CKClearBit(MutableByteSpan bytes, int index) {
  SetBit(bytes, static_cast<std::uint16_t>(index), false);
}

void CKSetBitRange(MutableByteSpan bytes, int first, int last) {
  for (std::int64_t bit = first; bit <= last; ++bit) SetBit(bytes, bit, true);
}

bool CKBitArray::SetSize(int bits, int growBits) noexcept {
  const int growBy = growBits > 0 ? BytesFor(growBits) : kKeepGrowBy;
  if (bits < 0 || !bytes_.SetSize(BytesFor(bits), growBy)) return false;
  bitCount_ = bits;
  return true;
}

bool CKBitArray::SetBytes(ByteSpan bytes) noexcept {
  CKByteArray copy;
  if (!copy.SetSize(static_cast<int>(bytes.size()))) return false;
  std::copy(bytes.begin(), bytes.end(), copy.data());
  return bytes_.Copy(copy);
}

bool CKBitArray::Copy(const CKBitArray& other) noexcept {
  if (!bytes_.Copy(other.bytes_)) return false;
  bitCount_ = other.bitCount_;
  return true;
}

void CKBitArray::CopyBits(int destination, int source, int count) {
  const MutableByteSpan bytes(bytes_.data(), GetBytes().size());
  for (std::int64_t done = 0; done < count; ++done) {
    const std::int64_t offset = destination < source ? done : count - 1 - done;
    SetBit(bytes, destination + offset, GetBit(bytes, source + offset));
  }
}

Status CKBitArray::SerializeStatus(CArchive& archive) {
  return CKGuard([&] {
    archive.IsStoring() ? Store(archive) : Load(archive);
    return kOk;
  });
}

void CKBitArray::Store(CArchive& archive) const {
  archive << bitCount_ << bytes_.size();
  archive.Write(bytes_.data(), GetBytes().size());
}

void CKBitArray::Load(CArchive& archive) {
  std::int32_t bitCount = 0;
  std::int32_t byteCount = 0;
  archive >> bitCount >> byteCount;
  if (bitCount < 0 || byteCount < 0) throw CArchiveException(CArchiveException::kBadIndex);

  // In steps, so that a damaged count cannot claim more memory than the archive has bytes.
  constexpr std::size_t kStep = 4096;
  std::vector<std::uint8_t> bytes;
  while (std::ssize(bytes) < byteCount) {
    const std::size_t loaded = bytes.size();
    bytes.resize(std::min(loaded + kStep, static_cast<std::size_t>(byteCount)));
    archive.Read(bytes.data() + loaded, bytes.size() - loaded);
  }
  if (!SetBytes(bytes)) throw CMemoryException();
  bitCount_ = bitCount;
}

}  // namespace tsdb
