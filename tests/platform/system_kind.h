#pragma once

#include "platform/system/native_path.h"

namespace tsdb {

// For the few answers in which our Linux layer and Windows are meant to differ.
inline bool IsLinuxLayer() { return NativePath(u"Z:\\") == "/"; }

}  // namespace tsdb
