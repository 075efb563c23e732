#include "foundation/modules/dll.h"

#include "foundation/errors/current_error.h"
#include "foundation/modules/module.h"
#include "foundation/text/path.h"
#include "platform/system/libraries.h"

namespace tsdb {

CKDLL::~CKDLL() { Free(); }

Status CKDLL::Load() {
  if (failed_) return CKSetError(CKError::kLibraryFailedBefore, kOk, name_);
  if (handle_) return kOk;

  const HMODULE library = CKLoadLibraryQuietly(name_.c_str());
  if (!library) {
    failed_ = true;
    return CKSetError(CKError::kLibraryNotLoaded);
  }
  const Status status = Adopt(library);
  failed_ = status != kOk;
  if (!failed_ || status == CKError::kLibraryFailedBefore) return status;
  return CKSetError(CKError::kLibraryRefused, status);
}

Status CKDLL::Adopt(HMODULE library) noexcept {
  handle_ = library;
  const Status status = CKGuard([this] {
    // Listing can fail, so it comes before the hook, whose work would then have to be undone.
    if (CKModule* module = CKModule::Current()) module->RegisterDLL(*this);
    return OnLoad();
  });
  loaded_ = status == kOk;
  if (!loaded_) Free();
  return status;
}

Status CKDLL::Unload() {
  if (loaded_) CKGuard([this] { return OnUnload(); });
  Free();
  return kOk;
}

void CKDLL::Free() noexcept {
  if (!handle_) return;
  FreeLibrary(handle_);
  Abandon();
}

void CKDLL::Abandon() noexcept {
  handle_ = nullptr;
  loaded_ = false;
  if (CKModule* module = CKModule::Current()) module->UnregisterDLL(*this);
}

KStringW CKDLL::GetBaseName() const {
  KStringW base = CKSplitPath(name_).name;
  base.MakeLower();
  return base;
}

CKDLL::AnyFunction CKDLL::FindExport(const char* exportName) const {
  return handle_ ? tsdb::FindExport<AnyFunction>(handle_, exportName) : nullptr;
}

HMODULE CKLoadLibraryQuietly(const char16_t* name) {
  const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  const HMODULE library = LoadLibraryW(name);
  SetErrorMode(previousMode);
  return library;
}

}  // namespace tsdb
