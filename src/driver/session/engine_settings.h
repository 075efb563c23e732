// What the driver tells a new query engine about its host. Each answers whether it was accepted.
#pragma once

#include <string_view>

#include "dictionary/model/host_settings.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

bool SetEngineProperty(qe::IEngine& engine, std::u16string_view name, const VARIANT& value);
bool SetThreadSafeMode(qe::IEngine& engine, bool threadSafe);
bool SetRuntimeLocation(qe::IEngine& engine, RuntimeLocationCode code);

}  // namespace tsdb
