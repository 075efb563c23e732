// Message texts by language, from the resource libraries that lie beside a module.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"
#include "platform/types.h"

namespace tsdb {

// What the export GetResDllVersion of a resource library must answer.
inline constexpr std::uint32_t kResourceLibraryVersion = 0x08000000;
inline constexpr char kResourceVersionExport[] = "GetResDllVersion";
using ResourceVersionFunction = std::uint32_t();

// The library of this language, where there is one, serves every language.
inline constexpr std::u16string_view kOverridingLanguage = u"xx";

// One resource library, which stays loaded while the entry lives.
class ResourceDLLEntry {
 public:
  explicit ResourceDLLEntry(const KStringW& path) : path_(path) {}
  ResourceDLLEntry(const ResourceDLLEntry&) = delete;
  ResourceDLLEntry& operator=(const ResourceDLLEntry&) = delete;
  ~ResourceDLLEntry();

  // False when the file cannot be loaded or is not of our version.
  bool Load();
  // Empty when the library has no such text.
  KStringW LoadString(Status id) const;

 private:
  bool CheckVersion() const;

  KStringW path_;
  HMODULE handle_ = nullptr;
};

// Safe to use from any thread. A library that is missing or unfit is passed over in silence and
// not tried again until UnloadAll.
class ResourceDLLManager {
 public:
  // The manager of the process.
  static ResourceDLLManager& Instance();

  // The libraries are <base name>_res_<language>.dll in the module's folder. An empty base name
  // stands for the module's own.
  void Init(HMODULE module, std::u16string_view baseName = {});
  void UnloadAll();

  // The text from the language's library, else from the module's own table, else empty, as it is
  // before Init. A language such as "en-US" falls back to "en".
  KStringW GetMessage(Status id, std::u16string_view language);

 private:
  const ResourceDLLEntry* GetResourceDLL(std::u16string_view language);
  std::unique_ptr<ResourceDLLEntry> LoadResourceDLL(std::u16string_view language) const;

  std::mutex mutex_;
  bool enabled_ = false;      // from the first Init on
  bool initialised_ = false;  // between Init and UnloadAll
  HMODULE module_ = nullptr;
  KStringW baseName_;
  std::map<KStringW, std::unique_ptr<ResourceDLLEntry>> libraries_;  // null where there is none
};

}  // namespace tsdb
