#include "platform/system/hooks.h"

extern "C" __declspec(dllexport) tsdb::SystemHooks* TsdbProcessHooks() {
  static constinit tsdb::SystemHooks hooks;
  return &hooks;
}
