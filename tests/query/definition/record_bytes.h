// Saved definitions as bytes: written by hand, or collected from a writer.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "foundation/bytes/byte_writer.h"
#include "foundation/tlv/tlv_memory.h"

namespace tsdb {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, so Words({5}) gives the bytes 5 and 0.
inline Bytes Words(std::initializer_list<std::uint16_t> words) {
  ByteWriter out;
  for (const std::uint16_t word : words) out.U16(word);
  return out.Take();
}

// Stored names end in two zeros, hence the default; 0 gives an unterminated text.
inline Bytes Narrow(std::string_view text, std::size_t zeros = 2) {
  Bytes bytes(text.begin(), text.end());
  bytes.resize(text.size() + zeros);
  return bytes;
}

struct Record {
  std::uint16_t tag;
  Bytes value;

  bool operator==(const Record&) const = default;
};

using Records = std::vector<Record>;

// Puts a 16-bit tag and a 16-bit length before each value: {0x2028, Words({5})} becomes 28 20 02
// 00 05 00. A value must stay below 65536 bytes, or the cast would cut its length.
inline Bytes Joined(const Records& records) {
  ByteWriter out;
  for (const Record& record : records) {
    out.U16(record.tag).U16(static_cast<std::uint16_t>(record.value.size())).Bytes(record.value);
  }
  return out.Take();
}

// Reads records that it keeps itself.
class StoredRecords {
 public:
  explicit StoredRecords(const Records& records) : bytes_(Joined(records)) {}

  TLVDescriptor& stream() { return stream_; }

 private:
  Bytes bytes_;
  // Reads from bytes_, so it must stay declared after it.
  TLVMemory stream_{bytes_};
};

class RecordCollector final : public TLVDescriptor {
 public:
  Status WriteElement(TLVTag tag, ByteSpan value) override {
    // A refused header collects nothing, and the writer gets the status.
    if (const Status status = CheckHeader(tag, value.size()); status != kOk) return status;
    records.push_back({tag.number(), {value.begin(), value.end()}});
    return kOk;
  }

  Records records;
};

}  // namespace tsdb
