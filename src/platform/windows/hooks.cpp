#include "platform/system/hooks.h"

#include "platform/system/libraries.h"

namespace tsdb {

SystemHooks& ProcessHooks() {
  static constinit SystemHooks own;
  static SystemHooks& hooks = []() -> SystemHooks& {
    const auto programs =
        FindExport<SystemHooks* (*)()>(GetModuleHandleW(nullptr), kProcessHooksExport);
    return programs ? *programs() : own;
  }();
  return hooks;
}

}  // namespace tsdb
