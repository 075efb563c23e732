// A key is a folder and a value is a file, "=" and its name, that holds its 4-byte type and its
// data.

#include "platform/system/registry.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/posix/system/paths.h"
#include "platform/posix/system/settings_files.h"
#include "platform/posix/system_call.h"
#include "platform/posix/text/units.h"
#include "platform/system/native_path.h"
#include "platform/text/utf8.h"

// An opened key, which the caller owns until RegCloseKey. Predefined keys have no such object
// behind them, so IsPredefined must be asked before a key is dereferenced.
struct OpaqueKey {
  std::string folder;
  bool writable;
};

namespace tsdb::posix {
namespace {

constexpr DWORD kSetValueRight = 2;
constexpr DWORD kCreatedNewKey = 1;
constexpr DWORD kOpenedExistingKey = 2;

bool IsPredefined(HKEY key) {
  return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE;
}

std::string FolderOf(HKEY key) {
  if (!IsPredefined(key)) return key->folder;
  const std::string root = NativePath(SystemRoot().view()) + "/registry/";
  // The classes lie within the machine's tree, so they are also reached from HKEY_LOCAL_MACHINE
  // through software\classes.
  if (key == HKEY_CLASSES_ROOT) return root + "machine/software/classes";
  return root + (key == HKEY_CURRENT_USER ? "user" : "machine");
}

// In lower case, and unable to leave its folder or to pass for a value.
std::string FileNameFor(std::u16string_view name) {
  constexpr std::u16string_view kHex = u"0123456789ABCDEF";
  std::u16string escaped;
  for (const char16_t unit : name) {
    // "a/b" becomes "a%2Fb". The percent sign is escaped too, so that SubkeyNames can tell it from
    // an escape, and "=" because it marks values. Escaping a leading dot is enough to disarm "."
    // and "..".
    if (unit == u'/' || unit == u'%' || unit == u'=' || (unit == u'.' && escaped.empty())) {
      escaped += {u'%', kHex[unit / 16], kHex[unit % 16]};
    } else {
      escaped += ToLower(unit);
    }
  }
  return ToUtf8(escaped);
}

std::vector<std::u16string> SubkeyNames(const std::string& folder) {
  std::vector<std::u16string> names;
  std::error_code error;
  // A folder that is missing or cannot be read gives an empty list, as the error code keeps the
  // iterator from throwing. The order is whatever the file system delivers.
  for (std::filesystem::directory_iterator entry(folder, error), end; entry != end;
       entry.increment(error)) {
    std::string name = entry->path().filename();
    if (name.starts_with('=')) continue;
    // Each escape is decoded once: `at` moves past the result, so "%2541" gives "%41" and not "A".
    for (size_t at = 0; (at = name.find('%', at)) != name.npos; ++at) {
      name.replace(at, 3, 1,
                   static_cast<char>(std::strtol(name.substr(at + 1, 2).c_str(), nullptr, 16)));
    }
    names.push_back(FromUtf8(name));
  }
  return names;
}

std::string SubkeyFolder(HKEY parent, std::u16string_view path) {
  std::string folder = FolderOf(parent);
  while (!path.empty()) {
    // Only a backslash separates keys. A slash belongs to the name and is escaped, so
    // "Software\a/b" adds "/software/a%2Fb".
    const std::u16string_view part = path.substr(0, path.find(u'\\'));
    folder += '/' + FileNameFor(part);
    path.remove_prefix(std::min(part.size() + 1, path.size()));
  }
  return folder;
}

std::string ValueFile(HKEY key, const char16_t* name) {
  // An empty name gives the file "=", which is the key's default value.
  return FolderOf(key) + "/=" + FileNameFor(TextArgument(name));
}

template <typename Body>
LONG OnKey(HKEY key, Body body) {
  // Memory running out in `body` becomes an error code here, so the calls below can build strings
  // freely.
  return key ? OrOutOfMemory(ERROR_NOT_ENOUGH_MEMORY, body) : ERROR_INVALID_HANDLE;
}

}  // namespace
}  // namespace tsdb::posix

using namespace tsdb::posix;

LONG RegOpenKeyExW(HKEY parent, const char16_t* path, DWORD, DWORD rights, HKEY* key) {
  *key = nullptr;
  return OnKey(parent, [&] {
    std::string folder = SubkeyFolder(parent, TextArgument(path));
    // An empty path opens the parent once more and is not checked, so a predefined key opens even
    // before its folder has been made.
    if (path && *path && access(folder.c_str(), F_OK) != 0) return ERROR_FILE_NOT_FOUND;
    *key = new OpaqueKey{std::move(folder), (rights & kSetValueRight) != 0};
    return ERROR_SUCCESS;
  });
}

LONG RegCreateKeyExW(HKEY parent, const char16_t* path, DWORD, char16_t*, DWORD, DWORD rights,
                     void*, HKEY* key, DWORD* disposition) {
  *key = nullptr;
  return OnKey(parent, [&] {
    const std::string folder = SubkeyFolder(parent, TextArgument(path));
    const bool exists = access(folder.c_str(), F_OK) == 0;
    // This has to be decided before MakeFolders, after which the folder would exist in either
    // case.
    if (disposition) *disposition = exists ? kOpenedExistingKey : kCreatedNewKey;
    const LONG error = exists ? ERROR_SUCCESS : MakeFolders(folder);
    return error ? error : RegOpenKeyExW(parent, path, 0, rights, key);
  });
}

LONG RegCloseKey(HKEY key) {
  if (!key) return ERROR_INVALID_HANDLE;
  // Predefined keys were never allocated, so closing one does nothing and succeeds.
  if (!IsPredefined(key)) delete key;
  return ERROR_SUCCESS;
}

LONG RegEnumKeyW(HKEY key, DWORD index, char16_t* name, DWORD capacity) {
  return OnKey(key, [&] {
    // The folder is listed afresh for each call. An index counts in the list as it is now, and
    // creating or deleting keys between calls can shift it.
    const std::vector<std::u16string> names = SubkeyNames(FolderOf(key));
    if (index >= names.size()) return ERROR_NO_MORE_ITEMS;
    // The closing zero needs room too: a name of 4 units takes a capacity of 5.
    if (names[index].size() >= capacity) return ERROR_MORE_DATA;
    name[names[index].copy(name, capacity)] = 0;
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteKeyW(HKEY parent, const char16_t* path) {
  return OnKey(parent, [&] {
    const std::string folder = SubkeyFolder(parent, TextArgument(path));
    if (access(folder.c_str(), F_OK) != 0) return ERROR_FILE_NOT_FOUND;
    std::error_code error;
    // A key with subkeys is refused, as remove_all would take them along. The value files do go
    // with the folder. On failure remove_all returns a number other than 0, so `error` must be
    // asked as well.
    const bool deleted =
        SubkeyNames(folder).empty() && std::filesystem::remove_all(folder, error) && !error;
    return deleted ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
  });
}

LONG RegQueryValueExW(HKEY key, const char16_t* name, DWORD*, DWORD* type, void* data,
                      DWORD* size) {
  if (data && !size) return ERROR_INVALID_PARAMETER;
  return OnKey(key, [&] {
    std::string stored;
    if (const LONG error = ReadSettingsFile(ValueFile(key, name), stored)) return error;
    // Too short to hold even the type, the file counts as no value at all.
    if (stored.size() < sizeof *type) return ERROR_FILE_NOT_FOUND;

    const std::string_view value = std::string_view(stored).substr(sizeof *type);
    // Null `data` asks for the type and size alone. If 10 bytes are stored and there is room for
    // 4, nothing is copied, but `size` becomes 10 and the caller can try again.
    const bool fits = !data || value.size() <= *size;
    if (type) std::memcpy(type, stored.data(), sizeof *type);
    if (data && fits) value.copy(static_cast<char*>(data), value.size());
    if (size) *size = static_cast<DWORD>(value.size());
    return fits ? ERROR_SUCCESS : ERROR_MORE_DATA;
  });
}

LONG RegSetValueExW(HKEY key, const char16_t* name, DWORD, DWORD type, const void* data,
                    DWORD size) {
  return OnKey(key, [&] {
    // Writing depends on the rights given when the key was opened; predefined keys carry none and
    // can always be written.
    if (!IsPredefined(key) && !key->writable) return ERROR_ACCESS_DENIED;
    // A predefined key may have no folder yet, and the value's file needs one.
    if (const LONG error = MakeFolders(FolderOf(key))) return error;

    // The type is stored as its bytes lie in memory, and RegQueryValueExW copies them back in the
    // same way. With null `data` the file holds the type alone, which reads as an empty value.
    std::string stored(reinterpret_cast<const char*>(&type), sizeof type);
    if (data) stored.append(static_cast<const char*>(data), size);
    return ReplaceSettingsFile(ValueFile(key, name), stored);
  });
}
