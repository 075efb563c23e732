// Property objects and their collections.
#pragma once

#include <string_view>

#include "query_engine/objects/collection.h"

namespace tsdb::qe {

ComPtr<IProperty> MakeProperty(std::u16string_view name = {}, DbValueType type = kDbUnset,
                               Variant value = {});

ComPtr<Collection> MakeProperties(ComPtr<Collection> fallback = nullptr);

}  // namespace tsdb::qe
