/*
 * Builds whole elements out of three primitives: ReadBytes, SeekBytes and WriteBytes. Peeking,
 * reading and skipping run inside Rewinding, which notes the position first and seeks back to it,
 * always after a peek but only on failure after a read or skip. Writing doesn't rewind.
 */
#include "foundation/tlv/tlv_byte_stream.h"

#include <array>

#include "foundation/bytes/byte_writer.h"
#include "foundation/errors/current_error.h"

namespace tsdb {

template <typename Operation>
Status TLVByteStream::Rewinding(Rewind when, Operation operation) {
  FileOffset start = 0;
  if (const Status status = SeekBytes(SeekOrigin::kCurrent, 0, start)) return status;
  const Status status = operation();
  if (status == kOk && when == Rewind::kOnFailure) return kOk;

  const Status rewound = SeekBytes(SeekOrigin::kBegin, start, start);
  // The operation's own failure outranks that of the seek.
  return status != kOk ? status : rewound;
}

Status TLVByteStream::ReadHeader(TLVHeader& header) {
  std::array<std::uint8_t, kTLVHeaderSize> bytes{};
  std::size_t bytesRead = 0;
  if (const Status status = ReadBytes(bytes, bytesRead)) return status;
  return ParseHeader(bytes, header);
}

Status TLVByteStream::PeekElement(TLVHeader& header) {
  return Rewinding(Rewind::kAlways, [&] { return ReadHeader(header); });
}

Status TLVByteStream::ReadElement(TLVElement& element) {
  return Rewinding(Rewind::kOnFailure, [&] {
    TLVHeader header;
    if (const Status status = ReadHeader(header)) return status;
    CountedBuffer value;
    if (!value.Allocate(header.length)) return CKError::kOutOfMemory;

    std::size_t bytesRead = 0;
    const Status status = value.empty() ? kOk : ReadBytes(value.bytes(), bytesRead);
    // The header was there, so running out of bytes now means a cut element, not the end of the
    // stream: 5 bytes left for a length of 8 give kDamagedElement.
    if (status == CKError::kEndOfFile) return CKSetError(CKError::kDamagedElement);
    if (status == kOk) element = TLVElement(header.tag, std::move(value));
    return status;
  });
}

Status TLVByteStream::SkipElement() {
  return Rewinding(Rewind::kOnFailure, [&] {
    TLVHeader header;
    if (const Status status = ReadHeader(header)) return status;
    FileOffset position = 0;
    return SeekBytes(SeekOrigin::kCurrent, header.length, position);
  });
}

Status TLVByteStream::WriteElement(TLVTag tag, ByteSpan value) {
  if (const Status status = CheckHeader(tag, value.size())) return status;
  return CKGuard([&] {
    // Header and value go out in one write, 3 bytes of value as 7. CheckHeader has capped the size
    // at 0xFFF0, so the cast to 16 bits loses nothing.
    ByteWriter out;
    out.U16(tag.number()).U16(static_cast<std::uint16_t>(value.size())).Bytes(value);
    return WriteBytes(out.bytes());
  });
}

}  // namespace tsdb
