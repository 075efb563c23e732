/*
 * Packs numbers, counts and texts into tagged elements of a stream. RecordWriter sends them
 * through Bytes or WriteStringHandleRecord and skips both once its status is a failure. Records
 * written before the failure stay in the stream.
 */
#include "query/definition/record_writer.h"

#include <limits>
#include <vector>

#include "foundation/bytes/byte_writer.h"
#include "foundation/text/ansi.h"
#include "foundation/tlv/tlv_descriptor.h"

namespace tsdb {

Status WriteStringHandleRecord(TLVDescriptor& stream, DefinitionTag tag,
                               const QEStringHandle& text) {
  std::vector<std::uint8_t> narrow;
  if (const Status status = QEWideToNarrowString(text, narrow); status != kOk) return status;
  // The null handle has already failed in the conversion, so the text can be dereferenced. Both
  // lengths are tested because characters and converted bytes need not be equal in number.
  if (text->size() > kMaxHandleTextLength || narrow.size() > kTLVMaxLength) {
    return CKError::kFailure;
  }
  return stream.WriteElement(tag, narrow) == kOk ? kOk : CKError::kOutOfMemory;
}

void RecordWriter::Fail(Status status) {
  if (ok()) status_ = status;
}

void RecordWriter::Bytes(DefinitionTag tag, ByteSpan value) {
  if (!ok()) return;
  const Status status = stream_.WriteElement(tag, value);
  if (status != kOk) Fail(status == CKError::kOutOfMemory ? status : CKError::kFailure);
}

void RecordWriter::U32(DefinitionTag tag, std::uint32_t value) {
  Bytes(tag, ByteWriter().U32(value).bytes());
}

void RecordWriter::Count(DefinitionTag tag, std::size_t count) {
  Bytes(tag, ByteWriter().U16(CheckedCount(count)).bytes());
}

std::uint16_t RecordWriter::CheckedCount(std::size_t count) {
  // A count of 65536 would be cut to 0, but the failure is set before the caller reaches Bytes,
  // which then writes nothing.
  if (count > std::numeric_limits<std::uint16_t>::max()) Fail();
  return static_cast<std::uint16_t>(count);
}

void RecordWriter::Text(DefinitionTag tag, const QEStringHandle& text) {
  if (ok()) status_ = WriteStringHandleRecord(stream_, tag, text);
}

void RecordWriter::TextOrEmpty(DefinitionTag tag, const QEStringHandle& text) {
  if (text) {
    Text(tag, text);
  } else {
    // An empty text, unlike the null handle, does write a record: 2 * 0 + 1 bytes.
    PaddedText(tag, KStringW());
  }
}

void RecordWriter::PaddedText(DefinitionTag tag, const QEStringHandle& text) {
  if (text) Bytes(tag, CKWideToNewAnsi(*text));
}

}  // namespace tsdb
