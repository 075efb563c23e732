// The module's own string table: the texts that the driver hands to its host.
#pragma once

#include <string_view>

#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"
#include "platform/system/string_table.h"

namespace tsdb {

// A resource library translates a text under the same id.
enum class DriverMessage : Status {
  kDriverName = 2,
  kDatabaseType = 4,
  kSessionPassword = 6,
  kFileFilter = 9,
  kNoTables = 12,
  kTableNotInView = 14,
  kNoFields = 15,
  kNoConnection = 16,
  kNoDictionary = 17,
  kCommandNotBuilt = 18,
  kNoEngine = 19,
  kCommandFailed = 20,
  kNoRowset = 21,
  kRowsetFieldsFailed = 22,
  kRecordCountFailed = 23,
  kNoFieldObject = 24,
  kNoColumnCollection = 25,
  kBoundTableNotFound = 26,
  kLogonDataRequired = 28,
  kDictionaryLocation = 29,
  kUseCachedDictionary = 30,
  kChooseDictionary = 31,
  kDictionaryNotFound = 34,
  kLogonDataNotSaved = 35,
  kCannotConnect = 36,
};

// The texts that also name logon properties. As names they are never translated.
inline constexpr char16_t kDatabaseTypeProperty[] = u"Database Type";
inline constexpr char16_t kSessionPasswordProperty[] = u"Session Password";
inline constexpr char16_t kDictionaryLocationProperty[] = u"Dictionary Location";
inline constexpr char16_t kUseCachedDictionaryProperty[] = u"Use Cached Dictionary";

StringTable DriverStringTable();

// The text in that language, else the table's own. Empty until the driver is initialised.
KStringW GetDriverMessage(DriverMessage message, std::u16string_view language);

}  // namespace tsdb
