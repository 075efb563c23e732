#include "driver/messages/driver_messages.h"

#include "dictionary/model/security.h"
#include "foundation/messages/resource_manager.h"

namespace tsdb {
namespace {

constexpr StringTableEntry Row(DriverMessage message, std::u16string_view text) {
  return {static_cast<UINT>(message), text};
}

// Hosts and their users know these texts to the letter, so even their spelling stays.
constexpr StringTableEntry kTexts[] = {
    Row(DriverMessage::kDriverName, u"Dictionary/Panoview"),
    Row(DriverMessage::kDatabaseType, kDatabaseTypeProperty),
    Row(DriverMessage::kSessionPassword, kSessionPasswordProperty),
    Row(DriverMessage::kFileFilter, u"Dictionary/Panoview Files|*.dc5;*.pnv|"),
    Row(DriverMessage::kNoTables, u"There are no tables exist in current data source"),
    Row(DriverMessage::kTableNotInView,
        u"The Dictionary view is empty. Check dictionary definition."),
    Row(DriverMessage::kNoFields, u"Current table does not contain any fields"),
    Row(DriverMessage::kNoConnection,
        u"System error, check with system administrator(server handle is null)"),
    Row(DriverMessage::kNoDictionary,
        u"System error, check with system administrator(dictionary model is null)"),
    Row(DriverMessage::kCommandNotBuilt, u"Error building query"),
    Row(DriverMessage::kNoEngine, u"System error, data engine is not initialized."),
    Row(DriverMessage::kCommandFailed, u"Failed to fetch rowset, check query engine registration"),
    Row(DriverMessage::kNoRowset,
        u"System error, check with system administrator(rowset handle returned is null)"),
    Row(DriverMessage::kRowsetFieldsFailed, u"Query engine failed, while fetch rowset fields"),
    Row(DriverMessage::kRecordCountFailed,
        u"Dictionary driver failed to get number of records from query engine"),
    Row(DriverMessage::kNoFieldObject, u"Dictionary driver failed to get field object."),
    Row(DriverMessage::kNoColumnCollection, u"Dictionay driver get columns collection failed."),
    Row(DriverMessage::kBoundTableNotFound,
        u"Dictionary get table from view by table name failed."),
    Row(DriverMessage::kLogonDataRequired,
        u"Invalid incoming logon information, binary logon data required but is empty."),
    Row(DriverMessage::kDictionaryLocation, kDictionaryLocationProperty),
    Row(DriverMessage::kUseCachedDictionary, kUseCachedDictionaryProperty),
    Row(DriverMessage::kChooseDictionary, u"Choose Dictionary"),
    Row(DriverMessage::kDictionaryNotFound, u"Dictionary Not Found"),
    Row(DriverMessage::kLogonDataNotSaved, u"Can not process the dictionary."),
    Row(DriverMessage::kCannotConnect,
        u"Can not connect to the datasources or open the database files"),
    {kSecuredViewTextId, u"Opening Secured Pano Views is not allowed."},
};

}  // namespace

StringTable DriverStringTable() { return kTexts; }

KStringW GetDriverMessage(DriverMessage message, std::u16string_view language) {
  return ResourceDLLManager::Instance().GetMessage(static_cast<Status>(message), language);
}

}  // namespace tsdb
