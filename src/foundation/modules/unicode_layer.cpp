#include "foundation/modules/unicode_layer.h"

#include <array>

#include "foundation/text/path.h"
#include "foundation/text/terminated_text.h"
#include "platform/system/files.h"
#include "platform/system/libraries.h"
#include "platform/system/message_box.h"
#include "platform/system/process.h"
#include "platform/system/registry.h"

namespace tsdb {
namespace {

constexpr char16_t kProductKey[] =
    u"Software\\Velmor Quillstone\\Tessera Reports Studio Edition\\Tessera Reports";

HMODULE LoadFromCommonFiles() {
  const RegistryKey key = RegistryKey::OpenForReading(HKEY_LOCAL_MACHINE, kProductKey);
  std::array<char16_t, MAX_PATH> folder{};
  DWORD size = sizeof folder;
  DWORD type = 0;
  if (!key ||
      RegQueryValueExW(key.get(), u"CommonFiles", nullptr, &type, folder.data(), &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ || folder[0] == 0) {
    return nullptr;
  }
  return LoadLibraryW(CKMakePath({}, CKBufferText(folder), u"unicows", u".dll").c_str());
}

}  // namespace

HMODULE CKLoadUnicodeLayer() {
  if (const HMODULE library = LoadFromCommonFiles()) return library;
  ShowMessageBox(nullptr, u"Unicode wrapper not found", u"Tessera Labs", MB_ICONSTOP);
  ExitProcess(static_cast<UINT>(-1));
}

}  // namespace tsdb
