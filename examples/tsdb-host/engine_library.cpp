#include "tsdb-host/engine_library.h"

#include "tsdb/peers/query_engine_setup.h"

namespace tsdb::host {

EngineLibrary::EngineLibrary() : library_(LoadLibraryW(qe::kEngineLibrary)) {
  if (!library_) return;
  if (const auto getClassObject =
          FindExport<qe::GetClassObjectFunction>(library_.get(), qe::kGetClassObjectExport)) {
    ThrowIfFailed(getClassObject(qe::kEngineClass, IClassFactory::kIid, factory_.ReceiveVoid()));
  }
}

}  // namespace tsdb::host
