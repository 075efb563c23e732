#include "foundation/system/profile.h"

#include <iterator>

#include "foundation/system/registry.h"
#include "platform/classlib/application.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"

namespace tsdb {
namespace {

// A program without an application object still has the profile that is named after it.
template <typename Use>
auto WithApplication(Use use) {
  if (const CWinApp* application = CWinApp::Current()) return use(*application);
  const CWinApp standIn;
  return use(standIn);
}

bool WriteMachineValue(const char16_t* section, const char16_t* key, DWORD type, const void* data,
                       std::size_t byteCount) {
  const std::optional<KStringW> path = CKBuildProfileKeyPath(section);
  if (!path) return false;
  const RegistryKey opened = RegistryKey::Create(HKEY_LOCAL_MACHINE, path->c_str());
  return opened && RegSetValueExW(opened.get(), key, 0, type, data,
                                  static_cast<DWORD>(byteCount)) == ERROR_SUCCESS;
}

}  // namespace

std::int32_t CKGetProfileInt(const char16_t* section, const char16_t* key, std::int32_t fallback) {
  return WithApplication(
      [&](const CWinApp& app) { return app.GetProfileInt(section, key, fallback); });
}

KStringW CKGetProfileString(const char16_t* section, const char16_t* key,
                            const char16_t* fallback) {
  return WithApplication(
      [&](const CWinApp& app) { return KStringW(app.GetProfileString(section, key, fallback)); });
}

bool CKWriteProfileInt(const char16_t* section, const char16_t* key, std::int32_t value) {
  return WithApplication(
      [&](const CWinApp& app) { return app.WriteProfileInt(section, key, value); });
}

bool CKWriteProfileString(const char16_t* section, const char16_t* key, const char16_t* text) {
  return WithApplication(
      [&](const CWinApp& app) { return app.WriteProfileString(section, key, text); });
}

std::optional<KStringW> CKBuildProfileKeyPath(const char16_t* section) {
  const CWinApp* app = CWinApp::Current();
  if (!app || app->GetRegistryKey().empty()) return std::nullopt;
  const KStringW profile(app->GetProfileName());
  if (profile.empty()) return std::nullopt;
  return u"SOFTWARE\\" + KStringW(app->GetRegistryKey()) + u'\\' + profile + u'\\' + section;
}

std::int32_t CKReadMachineProfileInt(const char16_t* section, const char16_t* key,
                                     std::int32_t fallback) {
  const std::optional<KStringW> path = CKBuildProfileKeyPath(section);
  if (!path) return fallback;

  const RegistryKey opened = RegistryKey::OpenForReading(HKEY_LOCAL_MACHINE, path->c_str());
  std::int32_t value = 0;
  DWORD byteCount = sizeof value;
  const bool read = opened && RegQueryValueExW(opened.get(), key, nullptr, nullptr, &value,
                                               &byteCount) == ERROR_SUCCESS;
  return read ? value : fallback;
}

KStringW CKReadMachineProfileString(const char16_t* section, const char16_t* key,
                                    const char16_t* fallback) {
  const std::optional<KStringW> path = CKBuildProfileKeyPath(section);
  if (!path) return fallback;
  return CKRegQueryString(HKEY_LOCAL_MACHINE, path->c_str(), key).value_or(fallback);
}

bool CKWriteMachineProfileInt(const char16_t* section, const char16_t* key, std::int32_t value) {
  return WriteMachineValue(section, key, REG_DWORD, &value, sizeof value);
}

bool CKWriteMachineProfileString(const char16_t* section, const char16_t* key,
                                 const char16_t* text) {
  const KStringW value(text);
  return WriteMachineValue(section, key, REG_SZ, value.c_str(), value.GetWideSize());
}

std::int32_t CKReadWinIniInt(const char16_t* section, const char16_t* key, std::int32_t fallback) {
  return static_cast<std::int32_t>(GetProfileIntW(section, key, fallback));
}

KStringW CKReadWinIniString(const char16_t* section, const char16_t* key,
                            const char16_t* fallback) {
  char16_t text[MAX_PATH + 1] = {};
  GetProfileStringW(section, key, fallback ? fallback : u"", text, std::size(text));
  return text;
}

}  // namespace tsdb
