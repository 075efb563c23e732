// Reading the records of a saved definition. To read a record is to search for it: whatever stands
// before it is passed over, which is how older readers cope with newer definitions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "foundation/messages/status.h"
#include "foundation/tlv/tlv_element.h"
#include "query/database/string_handle.h"
#include "query/definition/definition_tags.h"

namespace tsdb {

class TLVDescriptor;

// These answer kOk, kOutOfMemory or kFailure.

// The next element, whatever its tag.
Status ReadAnyRecord(TLVDescriptor& stream, TLVElement& record);
Status SkipToStringRecord(TLVDescriptor& stream, DefinitionTag tag, TLVElement& record);
// Leaves `text` alone when it fails.
Status ReadStringRecord(TLVDescriptor& stream, DefinitionTag tag, QEStringHandle& text);
// Passes over the records of that tag, too, that have fewer bytes.
Status ReadFixedRecord(TLVDescriptor& stream, DefinitionTag tag, std::size_t minimumSize,
                       TLVElement& record);

// Reads nothing more after its first failure, and answers empty values instead, so a run of records
// is read straight through and status() asked once.
class RecordReader {
 public:
  explicit RecordReader(TLVDescriptor& stream) : stream_(stream) {}

  Status status() const { return status_; }
  bool ok() const { return status_ == kOk; }
  // Keeps an earlier failure.
  void Fail(Status status = CKError::kFailure);

  // A reader of the same stream, whose failures are not this one's.
  RecordReader Tentative() const { return *this; }

  bool NextIs(DefinitionTag tag);
  // Searches without consuming the record. Not to find it is no failure.
  bool Seek(DefinitionTag tag);

  // As ReadFixedRecord and ReadStringRecord.
  TLVElement Fixed(DefinitionTag tag, std::size_t minimumSize);
  std::uint16_t U16(DefinitionTag tag);
  QEStringHandle Text(DefinitionTag tag);

  // Nothing unless the record comes next.
  std::optional<TLVElement> Optional(DefinitionTag tag);
  QEStringHandle OptionalText(DefinitionTag tag);

  // These do not search: the record must come next, and must not be too short.
  TLVElement Next(DefinitionTag tag, std::size_t minimumSize = 1);
  std::uint32_t NextU32(DefinitionTag tag);

 private:
  TLVDescriptor& stream_;
  Status status_ = kOk;
};

}  // namespace tsdb
