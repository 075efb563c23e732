#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

namespace tsdb {

// The UTF-8 name under which code that does not go through this layer (the C library, a database
// engine) finds the file that CreateFileW would open or create for `path`.
PLATFORM_API std::string NativePath(std::u16string_view path);

}  // namespace tsdb
