#pragma once

#include <string_view>

namespace tsdb {

// Creates the SQLite file if need be and runs the script on it. Throws std::runtime_error.
void WriteSqliteFile(std::u16string_view path, const char* script);

}  // namespace tsdb
