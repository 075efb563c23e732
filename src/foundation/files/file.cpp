/*
 * Opens disk files by path and makes up names for temporary ones. CreateTemp chooses a name and
 * then goes through Open, as Duplicate does on a fresh object, so that error mapping and the
 * stored path are handled in one place. Duplicate reopens that stored path and so needs an earlier
 * successful open.
 */
#include "foundation/files/file.h"

#include <utility>

#include "foundation/errors/current_error.h"
#include "foundation/files/file_errors.h"
#include "foundation/files/file_system.h"
#include "foundation/messages/message_format.h"
#include "foundation/system/folders.h"
#include "foundation/text/characters.h"
#include "foundation/text/hexadecimal.h"
#include "foundation/text/path.h"
#include "platform/com/guid.h"

namespace tsdb {
namespace {

// A string that a product may add to the module's table; ours has none.
constexpr Status kTempPrefixString = 4357;
constexpr std::size_t kTempPrefixLength = 3;
constexpr int kTempNameTries = 100;
constexpr std::u16string_view kTempExtension = u".tmp";

Status FreeNameBeside(std::u16string_view path, const KStringW& prefix, KStringW& name) {
  const PathParts parts = CKSplitPath(path);
  for (int i = 0; i < kTempNameTries; ++i) {
    // Counts up from the first character of the neighbour's name. For a name that starts with "d"
    // (0x64) and an empty prefix, the tries run from "~0064.tmp" to "~00C7.tmp"; the cast wraps
    // the sum so that it fits four digits.
    const auto number = static_cast<std::uint16_t>(CKCharAt(parts.name, 0) + i);
    name = CKMakePath(parts.drive, parts.folder, u'~' + prefix + CKFormatHex(number, 4),
                      kTempExtension);
    if (!CKFileExists(name)) return kOk;
  }
  return CKSetError(CKError::kNoTemporaryFile);
}

Status NameInTempFolder(const KStringW& prefix, KStringW& name) {
  const KStringW folder = CKGetTempPath();
  GUID guid{};
  char16_t guidText[kGuidTextCapacity] = {};
  if (folder.empty() || FAILED(CoCreateGuid(&guid)) ||
      StringFromGUID2(guid, guidText, kGuidTextCapacity) == 0) {
    return CKSetError(CKError::kNoTemporaryFile);
  }
  // Joined without a separator, so the folder must already end in one.
  name = folder + prefix + guidText + kTempExtension;
  return kOk;
}

}  // namespace

Status CKFile::Open(std::u16string_view path, UINT openFlags) {
  return CKGuard([&] {
    KStringW terminated(path);
    CFileException error;
    if (!file_.Open(terminated.c_str(), openFlags, &error)) {
      return CKSetError(CKFileErrorFromCause(error.cause()));
    }
    // Stored only now, so that a failed open keeps the earlier path.
    path_ = std::move(terminated);
    return kOk;
  });
}

Status CKFile::CreateTemp(std::u16string_view besidePath, UINT openFlags, const char16_t* prefix) {
  return CKGuard([&] {
    const KStringW start = prefix ? KStringW(prefix) : CKDefaultTempPrefix();
    KStringW name;
    const Status named = besidePath.empty() ? NameInTempFolder(start, name)
                                            : FreeNameBeside(besidePath, start, name);
    if (named != kOk) return named;
    return Open(name, openFlags | CFile::kModeCreate | CFile::kModeTemporary);
  });
}

Status CKFile::Duplicate(std::unique_ptr<CKFileBase>& copy, UINT openFlags) {
  copy.reset();
  return CKGuard([&] {
    auto second = std::make_unique<CKFile>();
    // Succeeds only if the sharing of the handle already open admits a second one: after
    // kReadWriteExclusive it fails, and `copy` stays null.
    const Status status = second->Open(path_, openFlags != 0 ? openFlags : kReadWriteShared);
    if (status == kOk) copy = std::move(second);
    return status;
  });
}

KStringW CKDefaultTempPrefix() {
  KStringW prefix;
  CKStrLoadString(prefix, kTempPrefixString);
  return prefix.Left(kTempPrefixLength);
}

}  // namespace tsdb
