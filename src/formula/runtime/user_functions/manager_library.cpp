#include "formula/runtime/user_functions/manager_library.h"

#include <utility>

#include "foundation/errors/current_error.h"
#include "foundation/files/search_path.h"
#include "foundation/messages/formula_messages.h"

namespace tsdb {
namespace {

constexpr std::u16string_view kLibraryName = u"ufmanager.dll";
constexpr char16_t kProductKey[] = u"SOFTWARE\\Tessera Labs\\9.0\\Tessera Reports";
constexpr char16_t kCommonFolderValue[] = u"CommonFiles";

Status FindLibrary(std::u16string_view firstFolder, KStringW& path) {
  CKSearchPath search;
  Status status = search.Init(kLibraryName, firstFolder, /*addWindowsFolders=*/true,
                              /*addPathVariable=*/false, kProductKey, kCommonFolderValue);
  if (status == kOk) status = search.FindNext(path, /*fullPath=*/true);
  CKClearError();
  if (status == kOk) return kOk;
  return CKSetError(status == CKError::kOutOfMemory ? status : FormulaError::kManagerNotFound);
}

}  // namespace

Status FLUserFunctionManagerDLL::OnLoad() {
  bool complete = true;
#define TSDB_BIND(entry) complete &= Bind(entry, "UFManager" #entry);
  TSDB_UF_MANAGER_ENTRY_POINTS(TSDB_BIND)
#undef TSDB_BIND
  return complete ? kOk : CKSetError(FormulaError::kManagerEntryPointMissing, kOk, name());
}

Status LoadUserFunctionManagerDLL(std::u16string_view firstFolder,
                                  std::shared_ptr<const FLUserFunctionManagerDLL>& library) {
  KStringW path;
  if (const Status status = FindLibrary(firstFolder, path)) return status;

  auto found = std::make_shared<FLUserFunctionManagerDLL>(path);
  const Status status = found->Load();
  if (status == kOk) library = std::move(found);
  return status;
}

}  // namespace tsdb
