// Temporary files, and the moves that go by way of them.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// Deletes its file when it goes, without touching the thread's current error. An open file cannot
// be deleted, so declare the guard before whatever opens the file.
class ScopedTempFile {
 public:
  ScopedTempFile() = default;
  // Takes charge of a file, which need not exist yet.
  explicit ScopedTempFile(KStringW path) noexcept : path_(std::move(path)) {}
  ScopedTempFile(ScopedTempFile&& other) noexcept : path_(other.Release()) {}
  ScopedTempFile& operator=(ScopedTempFile&& other) noexcept;
  ~ScopedTempFile() { Delete(); }

  // Replaces its file by a new one, empty and closed, named as by CKFile::CreateTemp.
  Status Create(std::u16string_view besidePath = {}, const char16_t* prefix = nullptr);

  // Empty when there is no file.
  const KStringW& path() const { return path_; }
  explicit operator bool() const { return !path_.empty(); }

  void Delete() noexcept;
  // Leaves the file to the caller.
  KStringW Release() noexcept { return std::move(path_); }

 private:
  KStringW path_;
};

// The path of a new empty file in the temporary folder, which the caller deletes. It has the
// extension if one is given and renaming works.
std::optional<KStringW> CKCreateTempFileName(std::u16string_view extension = {});

// Moves the file to a temporary name beside it, or copies it there if it cannot be moved.
std::optional<KStringW> CKMoveToTemp(std::u16string_view path);

// Replaces the destination, which first goes to a temporary name beside it: where it cannot, the
// move fails. A move that fails, or one onto itself, leaves both files as they were.
bool CKMoveFile(std::u16string_view source, std::u16string_view destination);

}  // namespace tsdb
