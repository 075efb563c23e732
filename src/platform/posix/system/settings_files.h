// The small files behind the registry and the profiles, which are read and replaced whole.
// Names are the kernel's; each function answers ERROR_SUCCESS or the reason for its failure.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

namespace tsdb::posix {

LONG ReadSettingsFile(const std::string& name, std::string& contents);

// A reader sees the old contents or the new, never a mixture.
LONG ReplaceSettingsFile(const std::string& name, std::string_view contents);

// Makes the folder and those above it, for their owner only.
LONG MakeFolders(const std::string& name);

}  // namespace tsdb::posix
