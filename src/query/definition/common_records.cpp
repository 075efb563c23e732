/*
 * Writes and reads the small records around a definition's tables and links. Each writer and its
 * reader must agree on the order and width of the values, since a record holds nothing but the
 * values themselves. The header and the block are required at a fixed size, while the extension
 * and the options may be missing. The block's texts are records of their own behind it, and flags
 * inside the block tell which of them to expect.
 */
#include "query/definition/common_records.h"

#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "query/database/database.h"

namespace tsdb {
namespace {

// A 16-bit flag, a 32-bit format and a letter: 2 + 4 + 1.
constexpr std::size_t kHeaderSize = 7;
// A 32-bit value and a byte: 4 + 1.
constexpr std::size_t kExtensionSize = 5;
// Two entries, each with a 16-bit value and two 16-bit flags: 2 * (2 + 2 * 2).
constexpr std::size_t kBlockSize = 12;

}  // namespace

void WriteDefinitionHeader(RecordWriter& out, const Database& database) {
  const DBDictionary& catalogue = database.GetCatalogue();
  ByteWriter record;
  record.Bool16(database.UsesDictionary()).U32(catalogue.format);
  record.U8(static_cast<std::uint8_t>(catalogue.versionLetter));
  out.Bytes(DefinitionTag::kHeader, record.bytes());
}

DefinitionHeader ReadDefinitionHeader(RecordReader& in) {
  const TLVElement element = in.Fixed(DefinitionTag::kHeader, kHeaderSize);
  ByteReader record(element.value());
  // The braces matter: they guarantee evaluation from left to right, which is the order in which
  // the values are stored.
  return {record.Bool16(), record.U32(), static_cast<char>(record.U8())};
}

void WriteDefinitionExtension(RecordWriter& out, DefinitionExtension extension) {
  out.Bytes(DefinitionTag::kExtension,
            ByteWriter().U32(extension.value).U8(extension.flag).bytes());
}

std::optional<DefinitionExtension> ReadDefinitionExtension(RecordReader& in) {
  const auto element = in.Optional(DefinitionTag::kExtension);
  if (!element || element->size() != kExtensionSize) return std::nullopt;
  ByteReader record(element->value());
  return DefinitionExtension{record.U32(), record.U8()};
}

void WriteDefinitionBlock(RecordWriter& out, const DefinitionBlock& block) {
  ByteWriter record;
  for (const DefinitionBlock::Entry& entry : block.entries) {
    record.U16(entry.value);
    // Only the presence of a text is noted here; the reader relies on it to know how many text
    // records follow.
    for (const QEStringHandle& text : entry.texts) record.Bool16(text.has_value());
  }
  out.Bytes(DefinitionTag::kBlock, record.bytes());

  // The same order as the flags above, because the text records carry no index to tell them apart.
  for (const DefinitionBlock::Entry& entry : block.entries) {
    for (const QEStringHandle& text : entry.texts) out.PaddedText(DefinitionTag::kBlockText, text);
  }
}

DefinitionBlock ReadDefinitionBlock(RecordReader& in) {
  const TLVElement element = in.Fixed(DefinitionTag::kBlock, kBlockSize);
  ByteReader record(element.value());
  DefinitionBlock block;
  for (DefinitionBlock::Entry& entry : block.entries) {
    entry.value = record.U16();
    for (QEStringHandle& text : entry.texts) {
      // Flags come from the block's record and texts from the stream behind it. With only the
      // second text of an entry flagged, the next text record goes to texts[1] and texts[0] stays
      // absent.
      if (record.Bool16()) text = ReadBlockString(in);
    }
  }
  return block;
}

QEStringHandle ReadBlockString(RecordReader& in) {
  return in.Tentative().Text(DefinitionTag::kBlockText);
}

void WriteDefinitionOptions(RecordWriter& out, const DatabaseOptionsRecord& options) {
  out.Bytes(DefinitionTag::kOptions, options.Encode());
}

void ReadDefinitionOptions(RecordReader& in, DatabaseOptionsRecord& options) {
  if (const auto record = in.Optional(DefinitionTag::kOptions)) options.Decode(record->value());
}

}  // namespace tsdb
