// Reading and appending the rows of an open table.
#include <algorithm>
#include <string_view>

#include "dictionary/storage/dictionary_open_file.h"
#include "dictionary/storage/xbase_dll.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {
namespace {

// The record size of a formula name column: up to 63 bytes of text and a zero.
constexpr std::size_t kNameKeySize = 64;

}  // namespace

// Lays out the id in the first four bytes and the number in the next two, low byte first, as in a
// record. Id 5 with number 3 gives 05 00 00 00 03 00.
RecordKey::RecordKey(ObjectId id, std::uint16_t number) {
  // The cast to unsigned keeps a negative id from extending its sign into the number's bytes.
  const std::uint64_t both = static_cast<std::uint32_t>(id) | std::uint64_t{number} << 32;
  for (std::size_t i = 0; i < sizeof id + sizeof number; ++i) {
    bytes_[i] = static_cast<std::uint8_t>(both >> (8 * i));
  }
}

RecordKey RecordKey::ForName(std::u16string_view formulaName) {
  ByteWriter out;
  // The codec narrows a 64-byte name column with the same limit, so an overlong name is cut alike
  // in key and record.
  out.NarrowText(formulaName, kNameKeySize);
  RecordKey key(0);
  std::copy(out.bytes().begin(), out.bytes().end(), key.bytes_.begin());
  return key;
}

bool DictionaryOpenFile::ReadNext(IndexTag tag, bool restart) {
  return Read(tag, XDB_SEARCH_NEXT, 0, restart);
}

bool DictionaryOpenFile::ReadByKey(IndexTag tag, const RecordKey& key) {
  return Read(tag, XDB_SEARCH_EQUAL, key, /*restart=*/true);
}

bool DictionaryOpenFile::SeekKey(IndexTag tag, const RecordKey& key) {
  return Read(tag, XDB_SEARCH_SEEK, key, /*restart=*/true);
}

// Stays on the tag of the last read that got as far as the library.
bool DictionaryOpenFile::ReadFirst() {
  return Read(currentTag_, XDB_SEARCH_FIRST, 0, /*restart=*/true);
}

// The common path of all reads. False means no row, and readFailed_ then tells an error from a
// plain end or miss. A disabled file answers true with a zeroed record; an absent one answers
// false without counting as a failure.
bool DictionaryOpenFile::Read(IndexTag tag, int search, const RecordKey& key, bool restart) {
  std::fill(record_.begin(), record_.end(), 0);
  readFailed_ = false;
  if (disabled_) return true;
  if (absent_) return false;

  // A closed table has no tags.
  ReadResult result = ReadResult::kFailed;
  if (static_cast<std::size_t>(tag) < handles_.tags.size()) {
    currentTag_ = tag;
    result = ReadRecordByKey(search, key, restart);
  }
  readFailed_ = result == ReadResult::kFailed;
  // The library may have filled the buffer before a later step failed, such as a memo fetch, so no
  // partial row is left behind.
  if (result != ReadResult::kFound) std::fill(record_.begin(), record_.end(), 0);
  return result == ReadResult::kFound;
}

DictionaryOpenFile::ReadResult DictionaryOpenFile::ReadRecordByKey(int search, const RecordKey& key,
                                                                   bool restart) {
  const auto tag = static_cast<std::size_t>(currentTag_);
  std::int32_t found = 0;
  std::int32_t rowNumber = 0;
  std::int16_t delivered = 0;
  const XDBStatus status =
      CallXBase(&XBaseEntryPoints::readRecord, &handles_.data, &handles_.tags[tag], key.data(), 0,
                search, &layout_->keyLayout(tag), &found, record_.data(),
                layout_->bindings().data(), 0, &rowNumber, &delivered, restart ? 1 : 0);
  // Only negative statuses get a message box here; a positive one passes without a word, unlike in
  // ReportXBaseResult.
  if (status < 0) ReportXBaseResult(status);
  if (IsXBaseFailure(status)) return ReadResult::kFailed;
  if (found == 0 || delivered == 0) return ReadResult::kNotFound;
  // The row counts as found only once its memo fields hold text instead of block numbers.
  return FetchMemos() ? ReadResult::kFound : ReadResult::kFailed;
}

// Replaces the block number in each memo column's field by the memo's text.
bool DictionaryOpenFile::FetchMemos() {
  for (const DictFieldBinding& binding : layout_->bindings()) {
    if (binding.type != XDB_MEMO) continue;
    const MutableByteSpan field = record().subspan(binding.offset, binding.size);
    const std::uint32_t block = ByteReader(field).U32();
    const char* memo = nullptr;
    if (!ReportXBaseResult(
            CallXBase(&XBaseEntryPoints::fetchMemo, handles_.memo, block, &memo, 0))) {
      return false;
    }

    const ColumnSchema& column = schema_->columns[binding.column];
    // A memo without text becomes an empty one.
    const std::string_view text = memo ? memo : "";
    // For a formula column of 1536 bytes the limit is 1535, so a text of 1600 bytes fails the
    // whole read, while a kMemo column would keep its start.
    if (text.size() > column.TextCapacity() && column.kind == ColumnKind::kWholeMemo) return false;
    const std::string_view kept = text.substr(0, column.TextCapacity());
    // Clearing the rest removes what is left of the block number, and since the capacity is below
    // the field's size, at least one zero ends the text.
    std::fill(std::copy(kept.begin(), kept.end(), field.begin()), field.end(), 0);
  }
  return true;
}

// Needs the encoded row in the record buffer. The fields are handed over one by one first, then
// the record is inserted together with its keys in all of the table's tags.
bool DictionaryOpenFile::InsertRecord() {
  if (disabled_) return true;
  if (handles_.tags.empty() || !PutRecordFields()) return false;
  std::int32_t rowNumber = 0;
  return ReportXBaseResult(CallXBase(&XBaseEntryPoints::insertRecord, handles_.data, 0, &rowNumber,
                                     0, handles_.tags.data(),
                                     static_cast<std::int32_t>(handles_.tags.size())));
}

bool DictionaryOpenFile::PutRecordFields() {
  for (const DictFieldBinding& binding : layout_->bindings()) {
    const ByteSpan field = record().subspan(binding.offset, binding.size);
    // A one-byte field has no terminator in the record, so the library gets a copy that has one.
    const std::array<std::uint8_t, 2> letter = {field[0], 0};
    double number = 0;
    const void* value = field.size() == 1 ? letter.data() : field.data();
    if (binding.type == XDB_NUMERIC) {
      // Numbers are passed as double: the bytes 2C 01 of a two-byte field become 300.0.
      ByteReader in(field);
      number = binding.valueType == XDB_VALUE_U16 ? in.U16() : in.U32();
      value = &number;
    }
    if (!ReportXBaseResult(CallXBase(&XBaseEntryPoints::putField, handles_.data, handles_.memo,
                                     value, binding.type, binding.column, 0, 0))) {
      return false;
    }
  }
  return true;
}

}  // namespace tsdb
