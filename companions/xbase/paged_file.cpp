#include "paged_file.h"

#include <algorithm>

#include "foundation/text/ansi.h"
#include "platform/system/files.h"

namespace tsdb::xbase {
namespace {

constexpr std::uint64_t kPageSize = 4096;

}  // namespace

PagedFile::PagedFile(std::string_view path, Mode mode, Failure damaged) : damaged_(damaged) {
  const HANDLE handle = CreateFileW(
      CKAnsiToNewWide(AsBytes(path)).c_str(), GENERIC_READ | GENERIC_WRITE,
      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
      mode == Mode::kCreate ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  Require(handle != INVALID_HANDLE_VALUE, Failure::kCannotOpen);
  handle_.reset(handle);

  LONGLONG size = 0;
  Require(GetFileSizeEx(handle, &size), Failure::kCannotRead);
  size_ = static_cast<std::uint64_t>(size);
}

std::string PagedFile::Read(std::uint64_t offset, std::size_t count) {
  Require(offset <= size_ && count <= size_ - offset, damaged_);
  std::string bytes;
  while (bytes.size() < count) {
    const std::uint64_t at = offset + bytes.size();
    bytes += Page(at / kPageSize).substr(at % kPageSize, count - bytes.size());
  }
  return bytes;
}

void PagedFile::Write(std::uint64_t offset, ByteSpan bytes) {
  if (!pages_.empty()) pages_.clear();
  const auto count = static_cast<DWORD>(bytes.size());
  DWORD written = 0;
  Require(Seek(offset) && WriteFile(handle_.get(), bytes.data(), count, &written, nullptr) &&
              written == bytes.size(),
          Failure::kCannotWrite);
  size_ = std::max(size_, offset + written);
}

std::string_view PagedFile::Page(std::uint64_t number) {
  if (const auto known = pages_.find(number); known != pages_.end()) return known->second;

  const std::uint64_t start = number * kPageSize;
  const auto count = static_cast<DWORD>(std::min(kPageSize, size_ - start));
  std::string page(count, '\0');
  DWORD read = 0;
  Require(
      Seek(start) && ReadFile(handle_.get(), page.data(), count, &read, nullptr) && read == count,
      Failure::kCannotRead);
  return pages_[number] = std::move(page);
}

bool PagedFile::Seek(std::uint64_t offset) {
  return SetFilePointerEx(handle_.get(), static_cast<LONGLONG>(offset), nullptr, FILE_BEGIN);
}

}  // namespace tsdb::xbase
