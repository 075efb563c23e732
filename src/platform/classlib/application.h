// The application object: a module's identity and its profile.
#pragma once

#include <string>
#include <string_view>

#include "platform/classlib/object.h"
#include "platform/types.h"

struct MSG;

namespace tsdb {

class CWinApp : public CObject {
 public:
  TSDB_RUNTIME_CLASS(CWinApp, CObject);

  // The newest living object is its module's application object. Does not allocate.
  CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  ~CWinApp() override;

  // The application object of the calling code's module, or null.
  static CWinApp* Current();

  virtual bool InitInstance() { return true; }
  virtual int ExitInstance() { return 0; }

  // True takes the message away from its window.
  virtual bool PreTranslateMessage(MSG& /*message*/) { return false; }

  // True asks for more idle time.
  virtual bool OnIdle(LONG /*count*/) { return false; }

  HINSTANCE GetInstanceHandle() const { return instance_; }

  // The module whose resources are used: this one until another is set.
  HINSTANCE GetResourceHandle() const { return resources_; }
  void SetResourceHandle(HINSTANCE resources) { resources_ = resources; }

  // The module's file name without folder and extension.
  std::u16string GetAppName() const;

  // With a registry key the profile lies under HKEY_CURRENT_USER, in
  // Software\<registry key>\<profile name>; without, in the file <profile name>.
  const std::u16string& GetRegistryKey() const { return registryKey_; }
  void SetRegistryKey(std::u16string_view key) { registryKey_ = key; }

  // Unless one is set: the application's name, followed by ".INI" when there is no registry key.
  std::u16string GetProfileName() const;
  void SetProfileName(std::u16string_view name) { profileName_ = name; }

  int GetProfileInt(const char16_t* section, const char16_t* key, int fallback) const;
  std::u16string GetProfileString(const char16_t* section, const char16_t* key,
                                  const char16_t* fallback = u"") const;
  bool WriteProfileInt(const char16_t* section, const char16_t* key, int value) const;
  bool WriteProfileString(const char16_t* section, const char16_t* key, const char16_t* text) const;

 private:
  std::u16string SectionKeyPath(const char16_t* section) const;

  CWinApp* older_;
  HINSTANCE instance_;
  HINSTANCE resources_;
  std::u16string registryKey_;
  std::u16string profileName_;
};

}  // namespace tsdb
