/*
 * Sets properties of the query engine by name. The two narrower setters wrap their value in a
 * variant and go through SetEngineProperty, where a failure at any step, whether thrown or
 * returned, comes out as false.
 */
#include "driver/session/engine_settings.h"

#include "query/joins/engine_access.h"

namespace tsdb {

bool SetEngineProperty(qe::IEngine& engine, std::u16string_view name, const VARIANT& value) {
  return SUCCEEDED(CatchComErrors([&] {
    ComPtr<qe::ICollection> properties;
    ThrowIfFailed(engine.GetProperties(0, properties.Receive()));
    ComPtr<qe::IProperty> property;
    ThrowIfFailed(GetItemNamed(*properties, name, property));
    return property->SetValue(value);
  }));
}

bool SetThreadSafeMode(qe::IEngine& engine, bool threadSafe) {
  return SetEngineProperty(engine, qe::kThreadSafeMode, Variant::Bool(threadSafe));
}

bool SetRuntimeLocation(qe::IEngine& engine, RuntimeLocationCode code) {
  return SetEngineProperty(engine, qe::kRuntimeLocation, Variant::Int32(static_cast<LONG>(code)));
}

}  // namespace tsdb
