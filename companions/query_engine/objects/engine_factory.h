#pragma once

#include <memory>

#include "platform/com/activation.h"
#include "platform/com/com_ptr.h"
#include "query_engine/objects/backend.h"

namespace tsdb::qe {

// The class factory to register under kEngineClass. It also answers to IEngineSetup.
ComPtr<IClassFactory> MakeEngineFactory(std::shared_ptr<Backend> backend);

}  // namespace tsdb::qe
