#include "index_file.h"

#include <algorithm>

#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb::xbase {
namespace {

constexpr std::string_view kSignature = "TSDBMDX1";
constexpr std::size_t kHeaderSize = kSignature.size() + 6;
constexpr std::size_t kMostTags = 47;

void WriteCounted(ByteWriter& out, std::string_view bytes) {
  Require(!bytes.empty() && bytes.size() <= UINT8_MAX, Failure::kBadArgument);
  out.U8(bytes.size()).Bytes(AsBytes(bytes));
}

std::string KeyColumnNumbers(const DataFile& data, const DictIndexTagDef& tag) {
  std::string numbers;
  for (int i = 0; i < tag.keyColumnCount; ++i) {
    Require(tag.keyColumns && tag.keyColumns[i], Failure::kBadArgument);
    const auto number = data.FindColumn(StoredName(tag.keyColumns[i]->name));
    Require(number.has_value(), Failure::kBadArgument);
    numbers += static_cast<char>(*number);
  }
  return numbers;
}

}  // namespace

void IndexFile::Create(std::string_view path, const DataFile& data,
                       std::span<const DictIndexTagDef> tags) {
  Require(!tags.empty() && tags.size() <= kMostTags, Failure::kBadArgument);
  ByteWriter out;
  out.Bytes(AsBytes(kSignature)).U32(0).U16(tags.size());
  for (const DictIndexTagDef& tag : tags) {
    WriteCounted(out, StoredName(tag.name));
    WriteCounted(out, KeyColumnNumbers(data, tag));
  }
  PagedFile(path, PagedFile::Mode::kCreate, Failure::kDamagedIndex).Write(0, out.bytes());
}

IndexFile::IndexFile(std::string_view path, const DataFile& data)
    : file_(path, PagedFile::Mode::kOpen, Failure::kDamagedIndex), entriesStart_(kHeaderSize) {
  const std::string header = file_.Read(0, kHeaderSize);
  ByteReader in(AsBytes(header));
  in.Skip(kSignature.size());
  rowCount_ = in.U32();
  const std::size_t tagCount = in.U16();
  Require(header.starts_with(kSignature) && rowCount_ == data.rowCount() && tagCount > 0 &&
              tagCount <= kMostTags,
          Failure::kDamagedIndex);

  tags_.resize(tagCount);
  for (Tag& tag : tags_) {
    tag.name = ReadCounted(entriesStart_);
    for (const unsigned char number : ReadCounted(entriesStart_)) {
      Require(number < data.columns().size(), Failure::kDamagedIndex);
      tag.columns.push_back(&data.columns()[number]);
      tag.keySize += tag.columns.back()->KeySize();
    }
    tag.keySize = std::min<std::size_t>(tag.keySize, XDB_MAX_KEY_LENGTH);
  }
  Require(StartOf(tagCount) == file_.size(), Failure::kDamagedIndex);
}

std::size_t IndexFile::FindTag(std::string_view name) const {
  const std::string stored = StoredName(name);
  for (std::size_t i = 0; i < tags_.size(); ++i) {
    if (tags_[i].name == stored) return i;
  }
  throw Failure::kNoSuchTag;
}

std::optional<IndexFile::Entry> IndexFile::EntryAt(std::size_t tag, std::uint32_t position) {
  Flush();
  if (position >= rowCount_) return std::nullopt;
  return ReadEntry(tag, position);
}

std::uint32_t IndexFile::LowerBound(std::size_t tag, std::string_view key) {
  Flush();
  std::uint32_t low = 0;
  for (std::uint32_t high = rowCount_; low < high;) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (ReadEntry(tag, middle).key < key) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

std::string IndexFile::KeyOf(std::size_t tag, std::string_view row) const {
  std::string key;
  for (const Column* column : tags_[tag].columns) key += column->Key(row);
  key.resize(tags_[tag].keySize);
  return key;
}

void IndexFile::Add(std::string_view row, std::uint32_t number) {
  for (std::size_t tag = 0; tag < tags_.size(); ++tag) {
    tags_[tag].waiting.push_back({KeyOf(tag, row), number});
  }
}

void IndexFile::Flush() {
  const auto added = static_cast<std::uint32_t>(tags_.front().waiting.size());
  if (added == 0) return;

  ByteWriter out;
  for (std::size_t tag = 0; tag < tags_.size(); ++tag) {
    std::vector<Entry> entries = tags_[tag].waiting;
    for (std::uint32_t i = 0; i < rowCount_; ++i) entries.push_back(ReadEntry(tag, i));
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return a.key != b.key ? a.key < b.key : a.row < b.row;
    });
    for (const Entry& entry : entries) out.Bytes(AsBytes(entry.key)).U32(entry.row);
  }
  file_.Write(entriesStart_, out.bytes());
  file_.Write(kSignature.size(), ByteWriter().U32(rowCount_ + added).bytes());

  rowCount_ += added;
  for (Tag& tag : tags_) tag.waiting.clear();
}

std::string IndexFile::ReadCounted(std::uint64_t& offset) {
  const auto count = static_cast<unsigned char>(file_.Read(offset, 1).front());
  offset += 1 + count;
  return file_.Read(offset - count, count);
}

std::uint64_t IndexFile::StartOf(std::size_t tag) const {
  std::uint64_t start = entriesStart_;
  for (std::size_t i = 0; i < tag; ++i) start += std::uint64_t{rowCount_} * tags_[i].EntrySize();
  return start;
}

IndexFile::Entry IndexFile::ReadEntry(std::size_t tag, std::uint32_t position) {
  const std::size_t size = tags_[tag].EntrySize();
  const std::string bytes = file_.Read(StartOf(tag) + std::uint64_t{position} * size, size);
  ByteReader in(AsBytes(bytes));
  return {.key = std::string(AsText(in.Bytes(tags_[tag].keySize))), .row = in.U32()};
}

}  // namespace tsdb::xbase
