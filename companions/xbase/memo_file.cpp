#include "memo_file.h"

#include <algorithm>

#include "foundation/bytes/byte_writer.h"

namespace tsdb::xbase {
namespace {

constexpr std::uint64_t kBlockSize = 512;
constexpr char kEndOfText = 0x1A;
constexpr std::uint8_t kVersion = 0x03;

std::uint32_t BlocksFor(std::uint64_t size) {
  return static_cast<std::uint32_t>((size + kBlockSize - 1) / kBlockSize);
}

}  // namespace

void MemoFile::Create(std::string_view path) {
  ByteWriter out;
  out.U32(1).Zeros(12).U8(kVersion);
  out.Zeros(kBlockSize - out.size());
  PagedFile(path, PagedFile::Mode::kCreate, Failure::kDamagedMemo).Write(0, out.bytes());
}

MemoFile::MemoFile(std::string_view path)
    : file_(path, PagedFile::Mode::kOpen, Failure::kDamagedMemo) {
  Require(file_.size() >= kBlockSize, Failure::kDamagedMemo);
}

std::string MemoFile::Read(std::uint32_t block) {
  std::string text;
  if (block == 0) return text;
  for (std::uint64_t at = block * kBlockSize;; at += kBlockSize) {
    Require(at < file_.size(), Failure::kDamagedMemo);
    const std::string bytes = file_.Read(at, std::min(kBlockSize, file_.size() - at));
    const std::size_t end = bytes.find(kEndOfText);
    text.append(bytes, 0, end);
    if (end != bytes.npos) return text;
  }
}

std::uint32_t MemoFile::Append(std::string_view text) {
  if (text.empty()) return 0;
  Require(text.find(kEndOfText) == text.npos, Failure::kValueDoesNotFit);
  std::string blocks = std::string(text) + kEndOfText + kEndOfText;
  blocks.resize(BlocksFor(blocks.size()) * kBlockSize);

  const std::uint32_t first = BlocksFor(file_.size());
  file_.Write(first * kBlockSize, AsBytes(blocks));
  file_.Write(0, ByteWriter().U32(BlocksFor(file_.size())).bytes());
  return first;
}

}  // namespace tsdb::xbase
