#include "foundation/files/temporary_file.h"

#include "foundation/files/file.h"
#include "foundation/files/file_system.h"
#include "foundation/text/path.h"
#include "platform/system/files.h"

namespace tsdb {
namespace {

bool Move(const KStringW& from, const KStringW& to) { return MoveFileW(from.c_str(), to.c_str()); }

bool Copy(const KStringW& from, const KStringW& to) {
  return CopyFileW(from.c_str(), to.c_str(), /*failIfExists=*/false);
}

bool Delete(const KStringW& path) { return DeleteFileW(path.c_str()); }

bool MoveByCopy(const KStringW& from, const KStringW& to) {
  if (!Copy(from, to)) return false;
  Delete(from);
  return true;
}

// `to` is a name that no file has, and that none has after a failure.
bool MoveToFreeName(const KStringW& from, const KStringW& to) {
  if (Move(from, to) || MoveByCopy(from, to)) return true;
  Delete(to);
  return false;
}

// A temporary name beside the path that no file has.
std::optional<KStringW> FreeNameBeside(std::u16string_view path) {
  ScopedTempFile placeholder;
  if (placeholder.Create(path) != kOk) return std::nullopt;
  return placeholder.path();
}

}  // namespace

ScopedTempFile& ScopedTempFile::operator=(ScopedTempFile&& other) noexcept {
  KStringW path = other.Release();
  Delete();
  path_ = std::move(path);
  return *this;
}

Status ScopedTempFile::Create(std::u16string_view besidePath, const char16_t* prefix) {
  CKFile file;
  const Status status = file.CreateTemp(besidePath, CKFile::kReadWriteExclusive, prefix);
  if (status != kOk) return status;
  *this = ScopedTempFile(file.path());
  return file.Close();
}

void ScopedTempFile::Delete() noexcept {
  if (!path_.empty()) DeleteFileW(path_.c_str());
  path_.Clear();
}

std::optional<KStringW> CKCreateTempFileName(std::u16string_view extension) {
  ScopedTempFile file;
  if (file.Create() != kOk) return std::nullopt;
  if (extension.empty()) return file.Release();

  const PathParts parts = CKSplitPath(file.path());
  const KStringW renamed = CKMakePath(parts.drive, parts.folder, parts.name, extension);
  const KStringW created = file.Release();
  return Move(created, renamed) ? renamed : created;
}

std::optional<KStringW> CKMoveToTemp(std::u16string_view path) {
  const KStringW source(path);
  const std::optional<KStringW> name = FreeNameBeside(path);
  if (!name) return std::nullopt;

  ScopedTempFile target(*name);
  if (!Move(source, *name) && !Copy(source, *name)) return std::nullopt;
  return target.Release();
}

bool CKMoveFile(std::u16string_view source, std::u16string_view destination) {
  const KStringW from(source);
  const KStringW to(destination);
  if (!CKFileExists(from)) return false;
  if (CKIsSamePath(from, to)) return true;

  const std::optional<bool> ontoFolder = CKPathIsDirectory(to);
  if (!ontoFolder.has_value()) return MoveToFreeName(from, to);
  if (*ontoFolder) return false;

  // The old destination waits aside until the new one is in place. Copying over it instead would
  // lose it to a copy that fails halfway.
  const std::optional<KStringW> aside = FreeNameBeside(to);
  if (!aside || !Move(to, *aside)) return false;

  // A source that went with it was the same file under another name.
  if (CFile::Exists(from.c_str()) && MoveToFreeName(from, to)) {
    Delete(*aside);
    return true;
  }
  Move(*aside, to);
  return false;
}

}  // namespace tsdb
