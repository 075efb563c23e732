/*
 * Serves message texts by language from resource libraries that are loaded on first use and cached
 * in a map. GetMessage holds the mutex while it finds or loads a library and copies the text out,
 * so UnloadAll cannot free a library in the middle of a lookup. Init must have supplied the
 * module, whose path gives the folder to look in and whose own table is the fallback.
 */
#include "foundation/messages/resource_manager.h"

#include <array>

#include "foundation/messages/message_table.h"
#include "foundation/modules/dll.h"
#include "foundation/text/path.h"
#include "platform/system/files.h"
#include "platform/system/libraries.h"

namespace tsdb {
namespace {

constexpr std::size_t kPrimaryLanguageLength = 2;

// The language comes from the host, and must not lead the path out of the module's folder.
bool IsPlainName(std::u16string_view language) {
  return language.find_first_of(u"/\\:") == std::u16string_view::npos;
}

}  // namespace

ResourceDLLEntry::~ResourceDLLEntry() {
  if (handle_) FreeLibrary(handle_);
}

bool ResourceDLLEntry::Load() {
  if (!handle_ && !path_.empty()) handle_ = CKLoadLibraryQuietly(path_.c_str());
  // A library of the wrong version keeps its handle until the entry is destroyed, which
  // LoadResourceDLL brings about by dropping the entry.
  return handle_ && CheckVersion();
}

bool ResourceDLLEntry::CheckVersion() const {
  const auto getVersion = FindExport<ResourceVersionFunction*>(handle_, kResourceVersionExport);
  return getVersion && getVersion() == kResourceLibraryVersion;
}

KStringW ResourceDLLEntry::LoadString(Status id) const {
  return handle_ ? CKLoadStringResource(handle_, id) : KStringW();
}

ResourceDLLManager& ResourceDLLManager::Instance() {
  static ResourceDLLManager manager;
  return manager;
}

void ResourceDLLManager::Init(HMODULE module, std::u16string_view baseName) {
  const std::lock_guard lock(mutex_);
  baseName_ = baseName;
  module_ = module;
  // Libraries already in the map stay there, so a new module or base name affects them only after
  // UnloadAll.
  enabled_ = initialised_ = true;
}

void ResourceDLLManager::UnloadAll() {
  const std::lock_guard lock(mutex_);
  libraries_.clear();
  module_ = nullptr;
  // enabled_ stays set, so later requests still read a string table, now that of the program
  // because module_ is null.
  initialised_ = false;
}

KStringW ResourceDLLManager::GetMessage(Status id, std::u16string_view language) {
  const std::lock_guard lock(mutex_);
  if (!enabled_) return {};
  KStringW text;
  if (!language.empty()) {
    // Where the overriding library exists, the requested language is not tried, even for a text
    // that the former lacks; that text comes from the module.
    const ResourceDLLEntry* library = GetResourceDLL(kOverridingLanguage);
    if (!library) library = GetResourceDLL(language);
    if (library) text = library->LoadString(id);
  }
  return text.empty() ? CKLoadStringResource(module_, id) : text;
}

// The caller must hold the mutex. Trimming and lower case let " EN-us " and "en-US" share one
// entry.
const ResourceDLLEntry* ResourceDLLManager::GetResourceDLL(std::u16string_view language) {
  KStringW key = language;
  key.MakeLower();
  key.Trim();
  if (!initialised_ || key.empty()) return nullptr;
  auto known = libraries_.find(key);
  // A null result is stored too, which saves a new search of the disk at each message.
  if (known == libraries_.end()) known = libraries_.emplace(key, LoadResourceDLL(key)).first;
  return known->second.get();
}

std::unique_ptr<ResourceDLLEntry> ResourceDLLManager::LoadResourceDLL(
    std::u16string_view language) const {
  std::array<char16_t, MAX_PATH> modulePath;
  const DWORD length = GetModuleFileNameW(module_, modulePath.data(), modulePath.size());
  // A length equal to the buffer's size means that the path was cut off.
  if (length == 0 || length >= modulePath.size() || !IsPlainName(language)) return nullptr;

  const PathParts module = CKSplitPath({modulePath.data(), length});
  const KStringW base = baseName_.empty() ? module.name : baseName_.view();
  auto entry = std::make_unique<ResourceDLLEntry>(
      CKMakePath(module.drive, module.folder, base + u"_res_" + language, u".dll"));
  if (entry->Load()) return entry;
  if (language.size() <= kPrimaryLanguageLength) return nullptr;
  // For "en-us" beside driver.dll, driver_res_en-us.dll is tried first and then driver_res_en.dll.
  // A two-letter name ends the recursion. The result is cached under the full name, so "en-us" and
  // "en" may each hold a reference to the same library.
  return LoadResourceDLL(language.substr(0, kPrimaryLanguageLength));
}

}  // namespace tsdb
