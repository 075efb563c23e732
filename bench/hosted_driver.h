#pragma once

#include "platform/com/com_object.h"
#include "support/host/host.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"
#include "tsdb-host/engine_library.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb::bench {

// The driver and the SQLite engine, loaded as a host loads them, with a folder for their files.
// It must outlive the workloads that use it.
struct HostedDriver {
  ScopedSystemRoot root;
  BoxRecorder boxes;
  host::EngineLibrary engine;
  ScopedClassRegistration registration{qe::kEngineClass, engine.factory()};
  host::Host host;
};

}  // namespace tsdb::bench
