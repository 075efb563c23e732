#pragma once

#include "platform/com/activation.h"
#include "platform/com/com_ptr.h"
#include "tsdb-host/loaded_library.h"

namespace tsdb::host {

// The query engine that comes with this project. A host registers its factory under
// qe::kEngineClass, and releases every engine object before the library goes.
class EngineLibrary {
 public:
  EngineLibrary();

  // Null where the library is not installed.
  const ComPtr<IClassFactory>& factory() const { return factory_; }

 private:
  LoadedLibrary library_;
  ComPtr<IClassFactory> factory_;
};

}  // namespace tsdb::host
