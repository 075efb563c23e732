// What a Database tells of a table, whether its view or its catalogue holds it.
#pragma once

#include <cstdint>

#include "foundation/text/kstring.h"

namespace tsdb {

struct TableLocation {
  KStringW driverName;
  KStringW server;  // empty for a file table
  bool isSql = false;
};

// Whether the report's folder serves a table of the catalogue that names none.
enum class DefaultFolder { kBaseFolder, kNone };

// Kept for the table's driver. A view keeps it in the table's session, which an SQL table lacks and
// in which the value is a flag.
struct TableUserData {
  KStringW firstText;
  KStringW secondText;
  std::uint32_t value = 0;
};

}  // namespace tsdb
