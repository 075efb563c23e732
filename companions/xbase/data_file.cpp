#include "data_file.h"

#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "platform/system/clock.h"

namespace tsdb::xbase {
namespace {

constexpr std::uint8_t kVersion = 0x03;
constexpr std::uint8_t kVersionWithMemo = 0x83;
constexpr char kEndOfDescriptors = 0x0D;
constexpr char kEndOfFile = 0x1A;

constexpr std::size_t kEntrySize = 32;  // of the header proper, and of each descriptor
constexpr std::size_t kRowCountOffset = 4;
constexpr std::size_t kNameSize = 11;
constexpr std::size_t kDeletionMarkSize = 1;
constexpr int kWidestColumn = 254;
constexpr std::size_t kMostColumns = 255;

void WriteDescriptor(ByteWriter& out, const DictColumnDef& column) {
  const std::string name = StoredName(column.name);
  const bool knownType =
      column.type == XDB_CHARACTER || column.type == XDB_NUMERIC || column.type == XDB_MEMO;
  Require(!name.empty() && name.size() < kNameSize && knownType && column.width <= kWidestColumn &&
              column.decimals >= 0 && column.decimals < column.width,
          Failure::kBadArgument);
  out.Bytes(AsBytes(name)).Zeros(kNameSize - name.size()).U8(column.type).Zeros(4);
  out.U8(column.width).U8(column.decimals).Zeros(14);
}

Column ReadDescriptor(std::string_view descriptor, std::size_t offset) {
  ByteReader in(AsBytes(descriptor));
  Column column{.name = StoredName(UpToZero(AsText(in.Bytes(kNameSize)))), .offset = offset};
  column.type = static_cast<char>(in.U8());
  in.Skip(4);
  column.width = in.U8();
  column.decimals = in.U8();
  return column;
}

}  // namespace

void DataFile::Create(std::string_view path, std::span<const DictColumnDef> columns,
                      bool withMemo) {
  Require(!columns.empty() && columns.size() <= kMostColumns, Failure::kBadArgument);
  ByteWriter descriptors;
  std::size_t rowSize = kDeletionMarkSize;
  for (const DictColumnDef& column : columns) {
    WriteDescriptor(descriptors, column);
    rowSize += column.width;
  }
  descriptors.U8(kEndOfDescriptors);

  const SYSTEMTIME today = LocalTimeNow();
  ByteWriter out;
  out.U8(withMemo ? kVersionWithMemo : kVersion);
  out.U8(today.wYear - 1900).U8(today.wMonth).U8(today.wDay);
  out.U32(0).U16(kEntrySize + descriptors.size()).U16(rowSize).Zeros(20);
  out.Bytes(descriptors.bytes()).U8(kEndOfFile);
  PagedFile(path, PagedFile::Mode::kCreate, Failure::kDamagedData).Write(0, out.bytes());
}

DataFile::DataFile(std::string_view path)
    : file_(path, PagedFile::Mode::kOpen, Failure::kDamagedData) {
  const std::string header = file_.Read(0, kEntrySize);
  ByteReader in(AsBytes(header));
  const std::uint8_t version = in.U8();
  in.Seek(kRowCountOffset);
  rowCount_ = in.U32();
  headerSize_ = in.U16();
  rowSize_ = in.U16();
  Require((version == kVersion || version == kVersionWithMemo) &&
              OffsetAfter(rowCount_) <= file_.size(),
          Failure::kDamagedData);

  std::size_t offset = kDeletionMarkSize;
  for (std::size_t at = kEntrySize; at + kEntrySize < headerSize_; at += kEntrySize) {
    columns_.push_back(ReadDescriptor(file_.Read(at, kEntrySize), offset));
    offset += columns_.back().width;
  }
  Require(!columns_.empty() && offset == rowSize_, Failure::kDamagedData);
}

std::optional<std::size_t> DataFile::FindColumn(std::string_view storedName) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].name == storedName) return i;
  }
  return std::nullopt;
}

std::string DataFile::ReadRow(std::uint32_t number) {
  Require(number >= 1 && number <= rowCount_, Failure::kDamagedIndex);
  return file_.Read(OffsetAfter(number - 1), rowSize_);
}

std::uint32_t DataFile::AppendRow(std::string_view row) {
  file_.Write(OffsetAfter(rowCount_), AsBytes(std::string(row) + kEndOfFile));
  file_.Write(kRowCountOffset, ByteWriter().U32(rowCount_ + 1).bytes());
  return ++rowCount_;
}

}  // namespace tsdb::xbase
