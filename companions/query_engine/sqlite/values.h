// VARIANTs to and from SQLite's values.
//
// Dates and times are stored in any form that SQLite's date functions read, such as
// "2024-03-01 14:30:00", and travel as Julian day numbers.
#pragma once

#include <string>

#include "query_engine/objects/query.h"
#include "query_engine/sqlite/connection.h"

namespace tsdb::qe {

// The SQL expression in the one form in which values of the type compare correctly.
std::string Comparable(const std::string& expression, DbValueType type);

// The SQL expression in the form that ReadValue expects.
std::string Readable(const std::string& expression, DbValueType type);

void BindValue(const Statement& statement, int parameter, const VARIANT& value);

// In the column's declared type; throws kConversionFailed for what is not of that type.
Variant ReadValue(const Statement& statement, int index, const QueryColumn& column);

}  // namespace tsdb::qe
