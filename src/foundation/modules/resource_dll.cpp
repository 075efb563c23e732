#include "foundation/modules/resource_dll.h"

#include "foundation/errors/current_error.h"
#include "foundation/messages/resource_manager.h"
#include "foundation/system/folders.h"
#include "foundation/system/locale.h"

namespace tsdb {

Status CKResourceDLL::OnLoad() {
  ResourceVersionFunction* getVersion = nullptr;
  if (!Bind(getVersion, kResourceVersionExport)) return CKError::kFailure;
  return getVersion() == expectedVersion_ ? kOk : CKSetError(CKError::kLibraryRefused);
}

Status CKNewResourceDLL(std::unique_ptr<CKResourceDLL>& library, std::u16string_view path,
                        std::uint32_t expectedVersion) noexcept {
  const Status status = CKGuard([&] {
    library = std::make_unique<CKResourceDLL>(path, expectedVersion);
    return library->Load();
  });
  if (status != kOk) library.reset();
  return status;
}

Status CKLoadResourceDLLFile(std::unique_ptr<CKResourceDLL>& library, std::u16string_view baseName,
                             std::u16string_view language, std::uint32_t expectedVersion) {
  const KStringW path = CKGetModuleDirectory() + baseName + language + u".dll";
  const Status status = CKNewResourceDLL(library, path, expectedVersion);
  if (status == kOk || language.size() != 3) return status;
  return CKLoadResourceDLLFile(library, baseName, language.substr(0, 2), expectedVersion);
}

Status CKLoadResourceDLL(std::unique_ptr<CKResourceDLL>& library, std::u16string_view baseName,
                         std::uint32_t expectedVersion, LANGID& language) {
  Status status = CKLoadResourceDLLFile(library, baseName, kOverridingLanguage, expectedVersion);
  if (status == kOk) return kOk;

  if (language == 0) language = CKFindUiLanguageMark();
  const std::optional<KStringW> wanted =
      language != 0 ? CKGetLocaleLanguageAbbreviation(language) : std::nullopt;
  if (wanted) status = CKLoadResourceDLLFile(library, baseName, *wanted, expectedVersion);
  if (status == kOk) return kOk;

  const std::optional<KStringW> users = CKGetLocaleLanguageAbbreviation(GetUserDefaultLangID());
  if (!users) return CKSetError(CKError::kLibraryRefused);
  if (users == wanted) return status;
  language = GetUserDefaultLangID();
  return CKLoadResourceDLLFile(library, baseName, *users, expectedVersion);
}

}  // namespace tsdb
