#pragma once

#include <memory>
#include <type_traits>

#include "platform/system/libraries.h"

namespace tsdb::host {

struct LibraryUnloader {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};

using LoadedLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryUnloader>;

}  // namespace tsdb::host
