#pragma once

#include <string>

#include "platform/automation/types.h"

namespace tsdb::host {

// In UTF-8. No value is the empty text; dates read "2024-03-01", "13:30:00" or both.
std::string ValueText(const VARIANT& value);

// A text of the driver's, which may be null.
std::string ValueText(const char16_t* text);

}  // namespace tsdb::host
