#include "dictionary/storage/db_dll.h"

#include "dictionary/storage/library_search.h"
#include "foundation/errors/current_error.h"
#include "foundation/messages/dictionary_messages.h"
#include "foundation/messages/message_box.h"
#include "foundation/text/ansi.h"
#include "platform/system/libraries.h"

namespace tsdb {
namespace {

struct DllError {
  int type;
  Status status;
  Status box = kOk;
};

constexpr DllError kDllErrors[] = {
    {0, kOk},
    {1, DictionaryError::kDriverFailure1, DictionaryError::kLibraryStartFailed},
    {2, CKError::kOutOfMemory, CKError::kOutOfMemory},
    {3, DictionaryError::kTableNotOpened},
    {4, DictionaryError::kDriverFailure4},
    {5, DictionaryError::kEndOfData},
    {6, CKError::kCancelled},
    {8, CKError::kNotSupported},
    {9, DictionaryError::kDriverFailure9, DictionaryError::kLibraryStartFailed},
    {10, DictionaryError::kDriverFailure10},
    {11, DictionaryError::kDriverFailure11},
    {12, DictionaryError::kDriverFailure12},
    {13, DictionaryError::kDriverFailure13},
    {14, DictionaryError::kDriverFailure14},
    {15, DictionaryError::kDriverFailure15},
    {16, kOk},
};

}  // namespace

DBDLL::DBDLL(std::u16string_view configuredName)
    : CKDLL(configuredName), fileName_(GetPathFile(configuredName)) {
  if (fileName_.size() < 2) CKThrowInvalidArgument();
  loadName_ = fileName_.Left(1) + u'2' + fileName_.Mid(2);
}

Status DBDLL::LoadFromSearchPath(std::u16string_view extraFolders) {
  if (handle()) return kOk;
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  const HMODULE library = LoadLibraryFromFolders(loadName_, extraFolders);
  return library ? Adopt(library) : CKSetError(CKError::kLibraryNotLoaded);
}

void DBDLL::ShowMissingEntryPoint(const char* exportName) const {
  CKErrorBox(DictionaryError::kEntryPointMissing, {fileName_, CKAnsiToNewWide(exportName)});
}

Status MapDllErrorToMessage(int errorType, std::u16string_view argument) {
  for (const DllError& error : kDllErrors) {
    if (error.type != errorType) continue;
    if (error.box != kOk) CKErrorBox(error.box, {argument});
    return error.status;
  }
  return CKError::kFailure;
}

Status MapLastDllError(int errorType) {
  const CKErrorRef error = CKGetCurrentError();
  return MapDllErrorToMessage(errorType, error ? error->argument() : KStringW());
}

}  // namespace tsdb
