#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/libraries.h"
#include "platform/system/process.h"
#include "platform/system/registry.h"
#include "platform/text/utf8.h"
#include "support/platform/scoped_system_root.h"

extern "C" {
LONG WINAPI RegOverridePredefKey(HKEY key, HKEY replacement);
LONG WINAPI RegDeleteTreeW(HKEY key, const char16_t* path);
}

namespace tsdb {
namespace {

std::u16string ScratchKeyPath() {
  return u"Software\\tsdb-test-" + FromUtf8(std::to_string(GetCurrentProcessId()));
}

// The Windows folder cannot be moved, so the profiles that tests write there are removed instead.
void RemoveProfiles() {
  char16_t buffer[MAX_PATH];
  const std::u16string folder =
      std::u16string(buffer, GetWindowsDirectoryW(buffer, MAX_PATH)) + u'\\';
  std::u16string program(buffer, GetModuleFileNameW(nullptr, buffer, MAX_PATH));
  program.erase(program.rfind(u'.')).erase(0, program.rfind(u'\\') + 1);
  for (const std::u16string& name : {program, std::u16string(u"tsdb_dictionary")}) {
    DeleteFileW((folder + name + u".INI").c_str());
  }
}

}  // namespace

void ScopedSystemRoot::Redirect() {
  SetVariable(u"TMP", root_ + u"temp");
  RemoveProfiles();

  const RegistryKey scratch = RegistryKey::Create(HKEY_CURRENT_USER, ScratchKeyPath().c_str());
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, RegistryKey::Create(scratch.get(), u"machine").get());
  RegOverridePredefKey(HKEY_CURRENT_USER, RegistryKey::Create(scratch.get(), u"user").get());
}

void ScopedSystemRoot::Restore() {
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegDeleteTreeW(HKEY_CURRENT_USER, ScratchKeyPath().c_str());
  RemoveProfiles();
}

}  // namespace tsdb
