#include "platform/system/native_path.h"

#include "platform/text/utf8.h"

std::string tsdb::NativePath(std::u16string_view path) { return ToUtf8(path); }
