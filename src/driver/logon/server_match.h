// Whether two sets of logon properties mean the same server. Names are sought at any depth.
#pragma once

#include <string_view>

#include "tsdb/properties.h"

namespace tsdb {

// "Server" and "Database" agree and, with `checkUser`, so do "User ID" and "Password". False for a
// null collection.
bool MatchServerLogonProperties(const DbPropertyCollection* first,
                                const DbPropertyCollection* second, bool checkUser);

struct PropertyComparison {
  bool found;  // in either collection
  bool equal;  // as texts, ignoring case; a missing value counts as empty
};

PropertyComparison CompareLogonPropertyValues(std::u16string_view name,
                                              const DbPropertyCollection& first,
                                              const DbPropertyCollection& second);

// Both hold the property, and its texts are equal by the user's collation.
bool MatchLogonPropertyValue(const DbPropertyCollection& first, const DbPropertyCollection& second,
                             std::u16string_view name);

}  // namespace tsdb
