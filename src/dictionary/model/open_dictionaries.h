// Opening dictionaries, and the process-wide list through which the open ones are shared.
// The list is not locked, and a dictionary is shared by every thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "dictionary/model/dictionary_ref.h"

namespace tsdb {

class TLVDescriptor;

// Opens the dictionary file at `path`, or shares the one that is already open. Empty on failure,
// running out of memory included.
//
// A connection string names a dictionary of the metadata service, which is never shared; `path`
// may then go on with a line feed and the name of a view.
DictionaryRef OpenDictionary(std::u16string_view path, std::u16string_view messageLocale,
                             std::optional<std::u16string_view> connectionString = std::nullopt);

enum class DictionaryReuse { kAllowed, kNever };

// Reads a dictionary from its stream form. When an open dictionary of that path is shared in its
// place, the stream stays unread.
DictionaryRef OpenDictionaryFromStream(TLVDescriptor& stream, std::u16string_view messageLocale,
                                       std::u16string_view path,
                                       DictionaryReuse reuse = DictionaryReuse::kAllowed);

// Fills a new dictionary from the file at `path`.
[[nodiscard]] bool LoadDictionaryFile(KestrelDictionary& dictionary, std::u16string_view path);

// False for ".dct", the extension of the legacy dictionaries that can only be read from a stream.
bool IsNotDctFile(std::u16string_view extension);

// Starts the list; until then nothing is shared.
void CreateOpenDictionaryList();

// Deletes every listed dictionary whatever its reference count, unloads the xBase library and ends
// the list. False when there was no list.
bool CloseAllDictionaries();

// The open dictionary with that full path, ignoring case, unless it came from the service.
DictionaryRef FindOpenDictionary(std::u16string_view path);

std::size_t GetOpenDictionaryCount();
KestrelDictionary* GetOpenDictionary(std::size_t index);

// For a dictionary's own constructor and destructor.
void RegisterOpenDictionary(KestrelDictionary& dictionary);
void UnregisterOpenDictionary(const KestrelDictionary& dictionary);

}  // namespace tsdb
