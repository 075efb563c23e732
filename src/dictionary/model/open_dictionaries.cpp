/*
 * Opens dictionaries from a file, a stream or the metadata service, and keeps the process-wide
 * list in which file and stream openings look for one to share. The list holds plain pointers,
 * which RegisterOpenDictionary and UnregisterOpenDictionary add and remove, and does not keep a
 * dictionary alive. A new dictionary goes through LoadNew: construct, set the locale, load, then
 * hand over. Exceptions end in the two open functions, which turn them into an empty reference.
 */
#include "dictionary/model/open_dictionaries.h"

#include <memory>
#include <utility>
#include <vector>

#include "dictionary/storage/xbase_dll.h"
#include "foundation/errors/current_error.h"
#include "foundation/text/compare.h"
#include "foundation/text/path.h"

namespace tsdb {
namespace {

constinit std::optional<std::vector<KestrelDictionary*>> openDictionaries;

void ChooseModeByExtension(KestrelDictionary& dictionary, std::u16string_view path) {
  // A new dictionary is in legacy mode, and OpenFromFile asks for the mode as it extracts the
  // members, so this has to come before loading.
  if (IsNotDctFile(CKSplitPath(path).extension)) dictionary.SetLegacy(false);
}

// `text` is the dictionary's path, a line feed and the name of a view.
bool LoadThroughService(KestrelDictionary& dictionary, std::u16string_view text,
                        std::u16string_view connectionString) {
  const std::size_t lineFeed = text.find(u'\n');
  if (lineFeed == text.npos) return false;
  ChooseModeByExtension(dictionary, text);
  dictionary.SetConnectionString(connectionString);
  return dictionary.OpenFromService(connectionString, text.substr(0, lineFeed),
                                    text.substr(lineFeed + 1));
}

// A new dictionary that `load` has filled, or none.
template <typename Load>
DictionaryRef LoadNew(std::u16string_view messageLocale, Load load) {
  auto dictionary = std::make_unique<KestrelDictionary>();
  // Set before loading, because the security check at the end of a file load uses it. If loading
  // fails or throws, the unique_ptr deletes the half-filled dictionary.
  dictionary->SetMessageLocale(messageLocale);
  if (!load(*dictionary)) return {};
  return DictionaryRef::Adopt(std::move(dictionary));
}

}  // namespace

DictionaryRef OpenDictionary(std::u16string_view path, std::u16string_view messageLocale,
                             std::optional<std::u16string_view> connectionString) try {
  if (connectionString) {
    return LoadNew(messageLocale, [&](KestrelDictionary& dictionary) {
      return LoadThroughService(dictionary, path, *connectionString);
    });
  }

  // A shared dictionary keeps the locale it already has; `messageLocale` goes only to a new one.
  if (DictionaryRef shared = FindOpenDictionary(path)) return shared;
  return LoadNew(messageLocale, [path](KestrelDictionary& dictionary) {
    return LoadDictionaryFile(dictionary, path);
  });
} catch (...) {
  CKErrorFromException();
  return {};
}

DictionaryRef OpenDictionaryFromStream(TLVDescriptor& stream, std::u16string_view messageLocale,
                                       std::u16string_view path, DictionaryReuse reuse) try {
  if (reuse == DictionaryReuse::kAllowed) {
    if (DictionaryRef shared = FindOpenDictionary(path)) return shared;
  }
  return LoadNew(messageLocale, [&](KestrelDictionary& dictionary) {
    ChooseModeByExtension(dictionary, path);
    return dictionary.LoadFromStream(stream, path);
  });
} catch (...) {
  CKErrorFromException();
  return {};
}

bool LoadDictionaryFile(KestrelDictionary& dictionary, std::u16string_view path) {
  ChooseModeByExtension(dictionary, path);
  return dictionary.OpenFromFile(path);
}

bool IsNotDctFile(std::u16string_view extension) { return !CKEqualNoCase(extension, u".dct"); }

void CreateOpenDictionaryList() {
  if (!openDictionaries) openDictionaries.emplace();
}

bool CloseAllDictionaries() {
  if (!openDictionaries) return false;
  // Each takes itself off the list.
  while (!openDictionaries->empty()) delete openDictionaries->back();
  // Only after the loop, which ends because each deleted dictionary unregisters itself and so
  // shrinks the list being tested.
  openDictionaries.reset();
  UnloadXBaseLibrary();
  return true;
}

DictionaryRef FindOpenDictionary(std::u16string_view path) {
  if (!openDictionaries) return {};
  for (KestrelDictionary* dictionary : *openDictionaries) {
    // Paths are compared as text, so another spelling of the same file does not match.
    if (!dictionary->GetConnectionString() &&
        CKEqualNoCase(dictionary->GetLocation().GetFullPath(), path)) {
      return DictionaryRef(*dictionary);
    }
  }
  return {};
}

std::size_t GetOpenDictionaryCount() { return openDictionaries ? openDictionaries->size() : 0; }

KestrelDictionary* GetOpenDictionary(std::size_t index) {
  return index < GetOpenDictionaryCount() ? (*openDictionaries)[index] : nullptr;
}

void RegisterOpenDictionary(KestrelDictionary& dictionary) {
  // A dictionary constructed before CreateOpenDictionaryList stays off the list, so it is neither
  // shared nor deleted by CloseAllDictionaries.
  if (openDictionaries) openDictionaries->push_back(&dictionary);
}

void UnregisterOpenDictionary(const KestrelDictionary& dictionary) {
  if (openDictionaries) std::erase(*openDictionaries, &dictionary);
}

}  // namespace tsdb
