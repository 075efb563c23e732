/*
 * Searches a stream of tagged elements and turns what it finds into numbers and texts. The free
 * functions do the searching and reduce stream errors to kOutOfMemory or kFailure. RecordReader
 * puts a lasting status in front of them, so that after a failure its calls leave the stream
 * alone.
 */
#include "query/definition/record_reader.h"

#include "foundation/bytes/byte_reader.h"
#include "foundation/tlv/tlv_descriptor.h"

namespace tsdb {

Status ReadAnyRecord(TLVDescriptor& stream, TLVElement& record) {
  const Status status = stream.ReadElement(record);
  return status == kOk || status == CKError::kOutOfMemory ? status : CKError::kFailure;
}

Status ReadFixedRecord(TLVDescriptor& stream, DefinitionTag tag, std::size_t minimumSize,
                       TLVElement& record) {
  // Size is part of the search: with a minimum of 4, a record of 2 bytes is passed over and one of
  // 6 is taken, its extra bytes left to the caller.
  Status status = kOk;
  do {
    status = ReadAnyRecord(stream, record);
  } while (status == kOk && (record.tag() != tag || record.size() < minimumSize));
  // Otherwise the caller could be left with the last element that was passed over.
  if (status != kOk) record = {};
  return status;
}

Status SkipToStringRecord(TLVDescriptor& stream, DefinitionTag tag, TLVElement& record) {
  return ReadFixedRecord(stream, tag, 0, record);
}

Status ReadStringRecord(TLVDescriptor& stream, DefinitionTag tag, QEStringHandle& text) {
  TLVElement record;
  const Status status = SkipToStringRecord(stream, tag, record);
  return status == kOk ? QENarrowToWideStringTellingMemory(record.value(), text) : status;
}

void RecordReader::Fail(Status status) {
  if (ok()) status_ = status;
}

bool RecordReader::NextIs(DefinitionTag tag) { return ok() && stream_.NextIs(tag); }

bool RecordReader::Seek(DefinitionTag tag) { return ok() && stream_.SeekTag(tag) == kOk; }

TLVElement RecordReader::Fixed(DefinitionTag tag, std::size_t minimumSize) {
  TLVElement record;
  if (ok()) status_ = ReadFixedRecord(stream_, tag, minimumSize, record);
  return record;
}

std::uint16_t RecordReader::U16(DefinitionTag tag) {
  return ByteReader(Fixed(tag, sizeof(std::uint16_t)).value()).U16();
}

QEStringHandle RecordReader::Text(DefinitionTag tag) {
  QEStringHandle text;
  if (ok()) status_ = ReadStringRecord(stream_, tag, text);
  return text;
}

std::optional<TLVElement> RecordReader::Optional(DefinitionTag tag) {
  if (!NextIs(tag)) return std::nullopt;
  TLVElement record;
  const Status status = ReadAnyRecord(stream_, record);
  if (status == kOk) return record;
  // Running out of memory is the one failure kept here; after another the record counts as absent
  // and the reader stays usable.
  if (status == CKError::kOutOfMemory) Fail(status);
  return std::nullopt;
}

QEStringHandle RecordReader::OptionalText(DefinitionTag tag) {
  return NextIs(tag) ? Text(tag) : std::nullopt;
}

TLVElement RecordReader::Next(DefinitionTag tag, std::size_t minimumSize) {
  // Failing first keeps Fixed from searching, so a wrong tag consumes nothing. The minimum is 0 in
  // the next call because a short record must fail below and not start a search.
  if (!NextIs(tag)) Fail();
  TLVElement record = Fixed(tag, 0);
  if (record.size() < minimumSize) Fail();
  return record;
}

std::uint32_t RecordReader::NextU32(DefinitionTag tag) {
  return ByteReader(Next(tag, sizeof(std::uint32_t)).value()).U32();
}

}  // namespace tsdb
