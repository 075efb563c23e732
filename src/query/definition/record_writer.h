// Writing the records of a saved definition.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/bytes/byte_span.h"
#include "foundation/messages/status.h"
#include "query/database/string_handle.h"
#include "query/definition/definition_tags.h"

namespace tsdb {

class TLVDescriptor;

// The text in the ANSI code page and two zero bytes. kFailure for the null handle and for a text
// that would not read back; kOutOfMemory when the write fails.
Status WriteStringHandleRecord(TLVDescriptor& stream, DefinitionTag tag,
                               const QEStringHandle& text);

// Writes nothing more after its first failure, so a run of records is written straight through and
// status() asked once: kOk, kOutOfMemory or kFailure.
class RecordWriter {
 public:
  explicit RecordWriter(TLVDescriptor& stream) : stream_(stream) {}

  Status status() const { return status_; }
  bool ok() const { return status_ == kOk; }
  // Keeps an earlier failure.
  void Fail(Status status = CKError::kFailure);

  void Bytes(DefinitionTag tag, ByteSpan value);
  void U32(DefinitionTag tag, std::uint32_t value);
  // As 16 bits; a count that needs more fails.
  void Count(DefinitionTag tag, std::size_t count);
  std::uint16_t CheckedCount(std::size_t count);

  // As WriteStringHandleRecord.
  void Text(DefinitionTag tag, const QEStringHandle& text);
  // The same, but the null handle is written as a lone terminator.
  void TextOrEmpty(DefinitionTag tag, const QEStringHandle& text);
  // n characters in 2n + 1 bytes. The null handle writes no record.
  void PaddedText(DefinitionTag tag, const QEStringHandle& text);

 private:
  TLVDescriptor& stream_;
  Status status_ = kOk;
};

}  // namespace tsdb
