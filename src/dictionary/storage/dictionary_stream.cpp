#include "dictionary/storage/dictionary_stream.h"

#include "foundation/bytes/byte_reader.h"
#include "foundation/text/ansi.h"
#include "foundation/tlv/tlv.h"

namespace tsdb {

std::optional<StreamTag> PeekTag(TLVDescriptor& stream) {
  TLVHeader header;
  if (stream.PeekElement(header) != kOk) return std::nullopt;
  return header.tag.As<StreamTag>();
}

bool ReadRecord(TLVDescriptor& stream, StreamTag tag, std::vector<std::uint8_t>& value) {
  const std::optional<TLVElement> element = stream.ReadIf(tag);
  if (element) value.assign(element->value().begin(), element->value().end());
  return element.has_value();
}

bool ReadText(TLVDescriptor& stream, StreamTag tag, KStringW& text) {
  const std::optional<TLVElement> element = stream.ReadIf(tag);
  if (element) text = CKAnsiToNewWide(element->value());
  return element.has_value();
}

bool SkipBlock(TLVDescriptor& stream, StreamTag tag) {
  if (!stream.NextIs(tag)) return true;
  const std::optional<TLVElement> block = stream.ReadIf(tag);
  if (!block) return false;

  ByteReader in(block->value());
  const std::size_t elementsPerEntry = tag == StreamTag::kViewBlock ? 2 : 1;
  for (std::size_t left = in.U16() * elementsPerEntry; left > 0; --left) {
    if (stream.SkipElement() != kOk) return false;
  }
  return in.ok();
}

bool WriteRecord(TLVDescriptor& stream, StreamTag tag, std::span<const std::uint8_t> value) {
  return stream.WriteElement(tag, value) == kOk;
}

bool WriteText(TLVDescriptor& stream, StreamTag tag, std::u16string_view text) {
  return WriteNarrowStringRecord(stream, tag, text) == kOk;
}

}  // namespace tsdb
