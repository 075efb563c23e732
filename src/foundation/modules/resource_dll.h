// A resource library that takes the place of a module's own resources, chosen by language id.
// For texts in several languages at once there is ResourceDLLManager.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/modules/dll.h"

namespace tsdb {

class CKResourceDLL : public CKDLL {
 public:
  CKResourceDLL(std::u16string_view path, std::uint32_t expectedVersion)
      : CKDLL(path), expectedVersion_(expectedVersion) {}

 protected:
  Status OnLoad() override;

 private:
  std::uint32_t expectedVersion_;
};

// Each of these leaves `library` loaded, or null when it answers a failure.

Status CKNewResourceDLL(std::unique_ptr<CKResourceDLL>& library, std::u16string_view path,
                        std::uint32_t expectedVersion) noexcept;

// <base name><language>.dll in the module's folder. A language of three letters falls back to two.
Status CKLoadResourceDLLFile(std::unique_ptr<CKResourceDLL>& library, std::u16string_view baseName,
                             std::u16string_view language, std::uint32_t expectedVersion);

// Tries the overriding language, then `language` (for 0, the one that the host has marked), then
// the user's. `language` becomes the one that was tried last.
Status CKLoadResourceDLL(std::unique_ptr<CKResourceDLL>& library, std::u16string_view baseName,
                         std::uint32_t expectedVersion, LANGID& language);

}  // namespace tsdb
