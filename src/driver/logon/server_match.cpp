/*
 * Compares logon properties from two collections by their text. One comparison ignores case and
 * takes a missing property as empty; the other wants the property on both sides and follows the
 * collation.
 */
#include "driver/logon/server_match.h"

#include "driver/logon/logon_properties.h"
#include "foundation/text/compare.h"

namespace tsdb {

bool MatchServerLogonProperties(const DbPropertyCollection* first,
                                const DbPropertyCollection* second, bool checkUser) {
  if (!first || !second) return false;
  const auto agree = [&](std::u16string_view name) {
    return CompareLogonPropertyValues(name, *first, *second).equal;
  };
  // The user's properties are looked at only when `checkUser` is set and the server and database
  // already agree.
  return agree(u"Server") && agree(u"Database") &&
         (!checkUser || (agree(u"User ID") && agree(u"Password")));
}

PropertyComparison CompareLogonPropertyValues(std::u16string_view name,
                                              const DbPropertyCollection& first,
                                              const DbPropertyCollection& second) {
  // `found` tells two missing values from two equal ones: when neither side has the name, the
  // result is found false but equal true. "SQL1" against "sql1" gives true for both.
  return {.found = FindDeep(first, name) || FindDeep(second, name),
          .equal = CKEqualNoCase(GetPropertyText(first, name), GetPropertyText(second, name))};
}

bool MatchLogonPropertyValue(const DbPropertyCollection& first, const DbPropertyCollection& second,
                             std::u16string_view name) {
  const DbProperty* a = FindDeep(first, name);
  const DbProperty* b = FindDeep(second, name);
  return a && b && GetValueString(*a).CollateEqual(GetValueString(*b));
}

}  // namespace tsdb
