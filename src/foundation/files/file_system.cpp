/*
 * Wraps the platform's calls on file names. The views need not end in a null, so the calls get a
 * terminated temporary copy, which lives until the full expression ends. Deleting and renaming run
 * inside CKGuard and answer a status, while the queries answer a plain value or none.
 */
#include "foundation/files/file_system.h"

#include "foundation/errors/current_error.h"
#include "foundation/text/kstring.h"
#include "platform/automation/ole_date.h"
#include "platform/classlib/file.h"
#include "platform/system/files.h"

namespace tsdb {

bool CKFileExists(std::u16string_view path) { return CFile::Exists(KStringW(path).c_str()); }

std::optional<bool> CKPathIsDirectory(std::u16string_view path) {
  const DWORD attributes = GetFileAttributesW(KStringW(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CKIsRelativePath(std::u16string_view path) {
  KStringW trimmed(path);
  trimmed.Trim();
  // A colon anywhere rules a path out, so "C:data" is not relative; "\data", with a single
  // backslash, is.
  return !trimmed.view().starts_with(u"\\\\") && path.find(u':') == std::u16string_view::npos;
}

Status CKDeleteFile(std::u16string_view path) {
  return CKGuard([&] {
    CFile::Remove(KStringW(path).c_str());
    return kOk;
  });
}

Status CKRenameFile(std::u16string_view from, std::u16string_view to) {
  return CKGuard([&] {
    CFile::Rename(KStringW(from).c_str(), KStringW(to).c_str());
    return kOk;
  });
}

std::optional<CKFileTimes> CKGetFileTimes(std::u16string_view pattern) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(KStringW(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  // Only the first match is needed, and its data is already in `found`, so the search handle is
  // released before the conversions.
  FindClose(search);

  const auto convert = [&](const FILETIME& time) {
    // Both halves at zero mean that the file system keeps no such time.
    const bool kept = time.dwLowDateTime != 0 || time.dwHighDateTime != 0;
    return CKFileTimeToDateTime(kept ? time : found.ftLastWriteTime);
  };
  return CKFileTimes{convert(found.ftCreationTime), convert(found.ftLastAccessTime),
                     convert(found.ftLastWriteTime)};
}

std::optional<DATE> CKFileTimeToDateTime(const FILETIME& time) {
  FILETIME local{};
  SYSTEMTIME fields{};
  DATE date = 0;
  // The steps build on each other, from UTC to local time to calendar fields to the OLE date; the
  // first that fails ends the chain, and there is no date.
  if (FileTimeToLocalFileTime(&time, &local) && FileTimeToSystemTime(&local, &fields) &&
      SystemTimeToVariantTime(&fields, &date)) {
    return date;
  }
  return std::nullopt;
}

}  // namespace tsdb
