// Loading the library, and the counted start and stop of the driver.
#include <mutex>

#include "dictionary/model/host_settings.h"
#include "dictionary/model/open_dictionaries.h"
#include "driver/exports/guard.h"
#include "driver/messages/driver_messages.h"
#include "formula/runtime/user_functions/manager.h"
#include "foundation/messages/resource_manager.h"
#include "foundation/modules/module.h"
#include "tsdb/driver.h"

namespace tsdb {
namespace {

// Lives from the loading of the library to its unloading. It leaves out what a CKModule does at
// those moments, because the loader's lock is held then: Start and Stop do the real work.
class CTsdb_legacyApp final : public CKModule {
 public:
  CTsdb_legacyApp() { InitInstance(); }
  ~CTsdb_legacyApp() override { ExitInstance(); }

  bool InitInstance() override {
    SetModuleStringTable(DriverStringTable());
    return true;
  }
  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  int ExitInstance() override { return CWinApp::ExitInstance(); }

  void Start() {
    AttachThread();
    ResourceDLLManager::Instance().Init(GetInstanceHandle());
    CreateOpenDictionaryList();
  }

  void Stop() {
    ResourceDLLManager::Instance().UnloadAll();
    CloseAllDictionaries();
    FLUserFunctionManager::UnloadLibrary();
    DetachThread();
  }
};

CTsdb_legacyApp application;

std::mutex driverLock;
int useCount = 0;  // under the lock

}  // namespace
}  // namespace tsdb

using namespace tsdb;

DbResultCode TSDB_CALL DbInitialize(const DbInitInfo* info, DbUnused, DbUnused) {
  GuardExport([&] {
    const std::lock_guard lock(driverLock);
    if (info) {
      SetRuntimeLocationCode(static_cast<RuntimeLocationCode>(info->runtimeLocation));
      SetThreadSafeFlag(info->threadSafe != 0);
    }
    if (++useCount == 1) application.Start();
    return kDbOk;
  });
  return kDbOk;
}

DbResultCode TSDB_CALL DbTerminate(DbUnused, DbUnused) {
  GuardExport([] {
    const std::lock_guard lock(driverLock);
    if (useCount > 0 && --useCount == 0) application.Stop();
    return kDbOk;
  });
  return kDbOk;
}
