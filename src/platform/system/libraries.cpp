#include "platform/system/libraries.h"

namespace tsdb {

HMODULE CurrentModule() {
  // Each module links a copy of this function, and so of this variable, whose address is inside it.
  static const HMODULE current = [] {
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        &current, &module);
    return module;
  }();
  return current;
}

}  // namespace tsdb
