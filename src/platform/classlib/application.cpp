#include "platform/classlib/application.h"

#include <optional>

#include "platform/system/libraries.h"
#include "platform/system/profile.h"
#include "platform/system/registry.h"
#include "platform/text/utf8.h"

namespace tsdb {
namespace {

constexpr DWORD kLongestText = 4096;

constinit CWinApp* newestApplication = nullptr;

std::optional<int> ReadNumber(const RegistryKey& key, const char16_t* name) {
  int number = 0;
  DWORD type = 0;
  DWORD size = sizeof number;
  if (!key || RegQueryValueExW(key.get(), name, nullptr, &type, &number, &size) != ERROR_SUCCESS ||
      type != REG_DWORD) {
    return std::nullopt;
  }
  return number;
}

std::optional<std::u16string> ReadText(const RegistryKey& key, const char16_t* name) {
  char16_t text[kLongestText + 1] = {};
  DWORD type = 0;
  DWORD size = kLongestText * sizeof(char16_t);
  if (!key || RegQueryValueExW(key.get(), name, nullptr, &type, text, &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return std::nullopt;
  }
  return text;
}

bool WriteValue(const std::u16string& path, const char16_t* name, DWORD type, const void* data,
                size_t size) {
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, path.c_str());
  return key &&
         RegSetValueExW(key.get(), name, 0, type, data, static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

RegistryKey OpenUserKey(const std::u16string& path) {
  return RegistryKey::OpenForReading(HKEY_CURRENT_USER, path.c_str());
}

}  // namespace

CWinApp::CWinApp() : older_(newestApplication), instance_(CurrentModule()), resources_(instance_) {
  newestApplication = this;
}

CWinApp::~CWinApp() {
  CWinApp** link = &newestApplication;
  while (*link != this) link = &(*link)->older_;
  *link = older_;
}

CWinApp* CWinApp::Current() { return newestApplication; }

std::u16string CWinApp::GetAppName() const {
  char16_t buffer[kLongestText];
  const std::u16string_view path(buffer, GetModuleFileNameW(instance_, buffer, kLongestText));
  const std::u16string_view name = path.substr(path.rfind(u'\\') + 1);
  return std::u16string(name.substr(0, name.rfind(u'.')));
}

std::u16string CWinApp::GetProfileName() const {
  if (!profileName_.empty()) return profileName_;
  return registryKey_.empty() ? GetAppName() + u".INI" : GetAppName();
}

int CWinApp::GetProfileInt(const char16_t* section, const char16_t* key, int fallback) const {
  if (registryKey_.empty()) {
    return static_cast<int>(
        GetPrivateProfileIntW(section, key, fallback, GetProfileName().c_str()));
  }
  return ReadNumber(OpenUserKey(SectionKeyPath(section)), key).value_or(fallback);
}

std::u16string CWinApp::GetProfileString(const char16_t* section, const char16_t* key,
                                         const char16_t* fallback) const {
  if (!fallback) fallback = u"";
  if (registryKey_.empty()) {
    char16_t text[kLongestText];
    return {text, GetPrivateProfileStringW(section, key, fallback, text, kLongestText,
                                           GetProfileName().c_str())};
  }
  return ReadText(OpenUserKey(SectionKeyPath(section)), key).value_or(fallback);
}

bool CWinApp::WriteProfileInt(const char16_t* section, const char16_t* key, int value) const {
  if (registryKey_.empty()) {
    return WriteProfileString(section, key, FromUtf8(std::to_string(value)).c_str());
  }
  return WriteValue(SectionKeyPath(section), key, REG_DWORD, &value, sizeof value);
}

bool CWinApp::WriteProfileString(const char16_t* section, const char16_t* key,
                                 const char16_t* text) const {
  if (!text) text = u"";
  if (registryKey_.empty()) {
    return WritePrivateProfileStringW(section, key, text, GetProfileName().c_str());
  }
  const size_t size = (std::u16string_view(text).size() + 1) * sizeof(char16_t);
  return WriteValue(SectionKeyPath(section), key, REG_SZ, text, size);
}

std::u16string CWinApp::SectionKeyPath(const char16_t* section) const {
  return u"Software\\" + registryKey_ + u'\\' + GetProfileName() + u'\\' + section;
}

}  // namespace tsdb
