// The logon properties that a dictionary keeps for the database of a physical table.
#pragma once

#include <string_view>

#include "driver/properties/property_collection.h"

namespace tsdb {

class PhysicalTable;

// The engine's name for the kind of database that holds the table, in lower case.
KStringW ServerTypeOf(const PhysicalTable& table);

// In the order in which the host's dialog asks for them. A user id or password among `given` takes
// the place of the stored one, as does the server type of a file.
PropertiesPtr StoredLogonProperties(const PhysicalTable& table, const DbPropertyCollection& given);

}  // namespace tsdb
