// A module's handle is the loader's own, which is its entry in the link map.

#include "platform/system/libraries.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <atomic>

#include "platform/posix/system/paths.h"
#include "platform/posix/system_call.h"
#include "platform/posix/text/units.h"
#include "platform/system/string_table.h"

namespace tsdb::posix {
namespace {

using Text = std::u16string_view;

// Finds the module whose mapping contains the address. This takes no reference, so the handle
// lasts only as long as something else keeps the module loaded.
HMODULE ModuleAt(const void* address) {
  Dl_info info;
  void* map = nullptr;
  return dladdr1(address, &info, &map, RTLD_DL_LINKMAP) ? static_cast<HMODULE>(map) : nullptr;
}

// The loader never counts references to the program.
HMODULE Program() { return static_cast<HMODULE>(dlopen(nullptr, RTLD_LAZY)); }

// Empty when it cannot be found out.
WidePath PathOf(HMODULE module) {
  // The loader leaves this name empty for the program itself, so the link to the running file
  // answers in that case.
  const std::string_view name = reinterpret_cast<const link_map*>(module)->l_name;
  if (name.starts_with('/')) return FullPathOfNative(name);

  char found[PATH_MAX] = {};
  if (name.empty()) {
    // One byte is held back because readlink writes no terminator; the zeroed array supplies it.
    if (readlink("/proc/self/exe", found, sizeof found - 1) < 0) return {};
    return FullPathOfNative(found);
  }

  // It was loaded by a relative path, and the current folder may have changed since.
  if (dlinfo(module, RTLD_DI_ORIGIN, found) != 0) return {};
  // For "lib/a.so" loaded while in /opt, the origin is /opt/lib and the result /opt/lib/a.so.
  // Without a slash rfind gives npos, and npos + 1 is 0, which keeps the whole name.
  NarrowPath path;
  ((path += found) += '/') += name.substr(name.rfind('/') + 1);
  return FullPathOfNative(path.view());
}

WidePath FolderOf(HMODULE module) {
  WidePath path = PathOf(module);
  path.Truncate(path.size() - FilePart(path.view()).size());
  return path;
}

WidePath WithExtension(Text name) {
  WidePath path;
  path += name;
  // Any dot in the file name counts as an extension: "foo" becomes "foo.dll", while "foo.so" and
  // "foo." stay as they are.
  if (FilePart(name).find(u'.') == Text::npos) path += u".dll";
  return path;
}

HMODULE Load(Text name, int flags = 0) {
  const HostPath path(name);
  if (path.error()) return nullptr;
  // RTLD_NOW makes a library with unresolved symbols fail here and not at some later call.
  // RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded afterwards.
  return static_cast<HMODULE>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | flags));
}

// The path of the loaded library that has this file name or path; empty when there is none.
WidePath PathOfLoaded(Text name) {
  struct Search {
    Text fileName;
    WidePath found;
  } search{FilePart(name), {}};
  // A name with a folder is taken at its word; only a bare file name is looked up among the loaded
  // libraries.
  if (search.fileName != name) return search.found += name;

  // The callback has to be a plain function, so the search travels through the context pointer.
  // Returning 1 ends the walk and 0 goes on. The program has an empty name and is passed over.
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* context) {
        auto& search = *static_cast<Search*>(context);
        const WidePath path = FullPathOfNative(library->dlpi_name);
        if (!*library->dlpi_name || !SameName(FilePart(path.view()), search.fileName)) return 0;
        search.found = path;
        return 1;
      },
      &search);
  return search.found;
}

// RTLD_NOLOAD brings nothing in, but a success still adds a reference, which somebody has to give
// back with dlclose.
HMODULE Retain(Text name) { return Load(PathOfLoaded(name).view(), RTLD_NOLOAD); }

// Never the current folder, which anybody may have filled.
HMODULE LoadFromStandardFolders(Text name) {
  // The order matters: the first folder with a library that loads wins, so the program's own
  // folder goes before the system ones.
  WidePath folders[] = {FolderOf(Program()), FolderOf(ModuleAt(&kSeparators)), SystemFolder(),
                        WindowsFolder()};
  for (WidePath& path : folders) {
    // A module whose place is unknown gives an empty folder, and adding a backslash and the name
    // to that would make a path from the root.
    if (path.size() == 0) continue;
    if (const HMODULE module = Load(((path += u'\\') += name).view())) return module;
  }
  return nullptr;
}

}  // namespace
}  // namespace tsdb::posix

using namespace tsdb::posix;

HMODULE LoadLibraryW(const char16_t* name) {
  const WidePath path = WithExtension(TextArgument(name));
  const bool hasFolder = FilePart(path.view()) != path.view();
  // A bare name is first sought among the loaded libraries, so one already in use is shared
  // wherever it came from. The folders are searched only after that. A name with a folder gets a
  // single attempt, at that path.
  HMODULE module = hasFolder ? Load(path.view()) : Retain(path.view());
  if (!module && !hasFolder) module = LoadFromStandardFolders(path.view());
  return module ? module : Fail<HMODULE>(ERROR_MOD_NOT_FOUND);
}

BOOL FreeLibrary(HMODULE module) {
  return (module && dlclose(module) == 0) || Fail(ERROR_INVALID_HANDLE);
}

void* GetProcAddress(HMODULE module, const char* name) {
  // Without a module the search starts from the program. A symbol whose address is null counts as
  // not found.
  void* address = name ? dlsym(module ? module : Program(), name) : nullptr;
  return address ? address : Fail<void*>(ERROR_PROC_NOT_FOUND);
}

BOOL GetModuleHandleExW(DWORD flags, const void* nameOrAddress, HMODULE* module) {
  // Unless the flag is set, the caller gets a reference of its own and must release it with
  // FreeLibrary.
  const bool retain = !(flags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
  if (!nameOrAddress) {
    *module = Program();
  } else if (flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) {
    *module = ModuleAt(nameOrAddress);
    // ModuleAt took no reference, so looking the module up again by its path adds one.
    if (*module && retain) Retain(PathOf(*module).view());
  } else {
    *module = Retain(WithExtension(static_cast<const char16_t*>(nameOrAddress)).view());
    // Finding the module by name took a reference, which is given back here. The handle stays good
    // only while another reference holds the library.
    if (*module && !retain) dlclose(*module);
  }
  return *module || Fail(ERROR_MOD_NOT_FOUND);
}

// No reference comes with this handle, so the caller must not free it.
HMODULE GetModuleHandleW(const char16_t* name) {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, name, &module);
  return module;
}

DWORD GetModuleFileNameW(HMODULE module, char16_t* out, DWORD capacity) {
  const WidePath path = PathOf(module ? module : Program());
  if (path.size() == 0) return Fail(ERROR_MOD_NOT_FOUND);
  const DWORD length = CopyCut(path.view(), out, capacity);
  // When the path was cut, the answer is the capacity itself, which tells the caller to try a
  // larger buffer.
  return length == path.size() ? length : Fail(ERROR_INSUFFICIENT_BUFFER, capacity);
}

// Nothing here ever shows an error box, so the mode is only kept.
UINT SetErrorMode(UINT mode) {
  static std::atomic<UINT> current = 0;
  return current.exchange(mode);
}

std::u16string_view tsdb::FindStringResource(HMODULE, UINT) { return {}; }
