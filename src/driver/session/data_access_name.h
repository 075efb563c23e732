#pragma once

#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

// The query engine's name for the driver library that a dictionary records for a table: "odbc" for
// "QXSODBC.DLL", "tsdb_q2bjet.dll" for "qxirjet.dll". Empty for a library of another family.
KStringW LegacyDriverToDataAccessName(std::u16string_view libraryName);

inline void LowerCaseText(KStringW& text) { text.MakeLower(); }

}  // namespace tsdb
