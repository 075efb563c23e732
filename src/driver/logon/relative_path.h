#pragma once

#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

// Where `path` leads from the folder `base`, without a look at the disk: "..\b\x" from "C:\a\c" is
// "C:\a\b\x". A path that is not relative stands as it is; so does, with backslashes, one that
// ends at the root or whose base has no drive.
KStringW ResolveRelativePath(std::u16string_view path, std::u16string_view base);

}  // namespace tsdb
