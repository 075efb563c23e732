#include "tsdb-host/driver_library.h"

#include <stdexcept>
#include <string>

#include "platform/text/utf8.h"

namespace tsdb::host {

LoadedLibrary DriverLibrary::Load() {
  LoadedLibrary library(LoadLibraryW(DRIVER_FILE));
  if (!library) throw std::runtime_error("cannot load " + ToUtf8(DRIVER_FILE));
  return library;
}

void* DriverLibrary::Find(const char* name) const {
  void* function = GetProcAddress(library_.get(), name);
  if (!function) throw std::runtime_error(std::string("the driver does not export ") + name);
  return function;
}

}  // namespace tsdb::host
