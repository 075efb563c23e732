// The library's one export; see tsdb/peers/query_engine_setup.h.
#include "platform/com/com_error.h"
#include "query_engine/objects/engine_factory.h"
#include "query_engine/sqlite/sqlite_backend.h"
#include "tsdb/abi.h"

extern "C" TSDB_EXPORT HRESULT WINAPI DllGetClassObject(const CLSID& clsid, const IID& iid,
                                                        void** object) {
  using namespace tsdb;
  if (!object) return E_POINTER;
  *object = nullptr;
  if (clsid != qe::kEngineClass) return CLASS_E_CLASSNOTAVAILABLE;
  // Every call makes a new factory with a back end and settings of its own, so databases added
  // through one factory are unknown to engines that come from another.
  return CatchComErrors(
      [&] { return qe::MakeEngineFactory(qe::MakeSqliteBackend())->QueryInterface(iid, object); });
}
