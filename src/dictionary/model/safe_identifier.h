#pragma once

#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

// The alias under which the host's query engine knows a table: `name` with "_" for each character
// that the engine does not accept. A name that has such a character is also trimmed.
KStringW MakeSafeIdentifier(std::u16string_view name);

}  // namespace tsdb
