/*
 * Answers questions about a host's logon record without changing it. What the user entered comes
 * first, and for the location the path in the logon data stands in when nothing was entered.
 */
#include "driver/logon/logon_properties.h"

#include "driver/logon/dictionary_connection.h"
#include "driver/messages/driver_messages.h"
#include "driver/properties/meta_properties.h"
#include "foundation/text/compare.h"

namespace tsdb {

bool HasProperties(const DbLogonInfo& logon) {
  return logon.properties && !Entries(*logon.properties).empty();
}

bool IsEmpty(const DbLogonInfo& logon) {
  return !HasProperties(logon) && GetLogonData(logon).empty();
}

// The result is a new collection and is never null, even for a record without properties, so
// callers can dereference it at once. The whole list is copied only when the tab groups yielded
// nothing.
PropertiesPtr GetWorkingProperties(const DbLogonInfo& logon) {
  PropertiesPtr working = NewRecord<DbPropertyCollection>();
  if (!logon.properties) return working;
  GatherMetaProperty(*logon.properties, *working, kPropInfoTabProperties);
  if (working->count == 0) AppendAll(*working, *logon.properties);
  return working;
}

KStringW GetPropertyText(const DbPropertyCollection& properties, std::u16string_view name) {
  const DbProperty* property = FindDeep(properties, name);
  return property ? GetValueString(*property) : KStringW();
}

KStringW GetDictionaryLocationProperty(const DbLogonInfo& logon) {
  const KStringW given = GetPropertyText(*GetWorkingProperties(logon), kDictionaryLocationProperty);
  return given.empty() ? GetStoredDictionaryLocation(logon) : given;
}

// Two records without a location do not match. Only the texts are compared, so "C:\A" equals
// "c:\a", but two different spellings of one path do not match.
bool NameSameDictionary(const DbLogonInfo& first, const DbLogonInfo& second) {
  const KStringW location = GetDictionaryLocationProperty(first);
  return !location.empty() && CKEqualNoCase(location, GetDictionaryLocationProperty(second));
}

}  // namespace tsdb
