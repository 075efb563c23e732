/*
 * Builds the property trees from which a host makes its logon dialogs. The dictionary dialog is
 * put together here as a caption and a tab whose inner group holds the controls;
 * GetWorkingProperties later gathers the user's entries from the group of that same name. For a
 * database the session supplies the properties, and this code adds only what identifies the
 * dictionary and the kind of database.
 */
#include "driver/logon/logon_dialog.h"

#include <utility>

#include "driver/logon/dictionary_connection.h"
#include "driver/properties/meta_properties.h"
#include "driver/session/query_engine_session.h"

namespace tsdb {
namespace {

// The flags with which the host expects a check box.
constexpr std::uint32_t kCheckBoxFlags = 4;

// A group has no value of its own; its content is in its sub-properties.
PropertyPtr MakeGroup(std::u16string_view name) {
  return MakeProperty(name, MakeEmptyValue(kDbUnset));
}

// An empty location still gets a string type, so the host knows what kind of value to expect. Only
// the display name is translated: the property name stays fixed, since the logon looks the value
// up by it.
PropertyPtr MakeLocationControl(std::u16string_view language, std::u16string_view location) {
  PropertyPtr control = location.empty()
                            ? MakeProperty(kDictionaryLocationProperty, MakeEmptyValue(kDbString))
                            : MakeTextProperty(kDictionaryLocationProperty, location);
  SetText(control->displayName,
          GetDriverMessage(DriverMessage::kDictionaryLocation, language).view());
  AddUiControlTypeInfo(*control, UiControlType::kFileBrowser);
  AddFileBrowseFilterInfo(*control, GetDriverMessage(DriverMessage::kFileFilter, language));
  return control;
}

// The box starts out ticked, so a dialog returned unchanged chooses the logon data.
// IsCachedDictionaryChosen also accepts this display text as a name, so both must use the same
// message.
PropertyPtr MakeUseCachedControl(std::u16string_view language) {
  PropertyPtr control = MakeBoolProperty(kUseCachedDictionaryProperty, true);
  SetText(control->displayName,
          GetDriverMessage(DriverMessage::kUseCachedDictionary, language).view());
  control->flags = kCheckBoxFlags;
  AddUiControlTypeInfo(*control, UiControlType::kCheckBox);
  return control;
}

}  // namespace

void BuildLogonDialogProperties(DbPropertyCollection& dialog, std::u16string_view language,
                                bool hasLogonData, std::u16string_view cachedLocation) {
  Append(dialog, MakeTextProperty(kPropInfoDialogCaption,
                                  GetDriverMessage(DriverMessage::kChooseDictionary, language)));

  // A report with logon data gets here because its dictionary is no longer where it was.
  const KStringW title =
      hasLogonData ? GetDriverMessage(DriverMessage::kDictionaryNotFound, language) : KStringW();
  DbProperty& tab = Append(dialog, MakeGroup(title));
  AddSubProperty(tab, MakeGroup(kPropInfoTab));
  DbProperty& controls = AddSubProperty(tab, MakeGroup(kPropInfoTabProperties));
  AddSubProperty(controls, MakeLocationControl(language, cachedLocation));
  // Without logon data there is nothing to fall back on, so the location is then the only control.
  if (hasLogonData) AddSubProperty(controls, MakeUseCachedControl(language));
}

// The two facts are found separately: logon data that cannot be read gives an empty location, yet
// the cached copy may still be offered.
LogonInfoPtr DescribeDictionaryDialog(const DbLogonInfo& incoming, std::u16string_view language) {
  LogonInfoPtr dialog = NewLogonInfo();
  BuildLogonDialogProperties(*dialog->properties, language, MentionsLogonData(incoming),
                             GetStoredDictionaryLocation(incoming));
  return dialog;
}

DbResultCode DescribeDatabaseDialog(QueryEngineSession& session,
                                    const DbPropertyCollection& incoming, LogonInfoPtr& dialog,
                                    const ErrorReporter& errors) {
  PropertiesPtr properties;
  const DbResultCode result = session.FetchLogonUIInfo(properties, errors);
  // Success without properties means that no database waits for input, and `dialog` is left as it
  // was.
  if (result != kDbOk || !properties) return result;

  // These are copied because `incoming` is const and stays the host's. The next LogonCall reads
  // the location back from them, having no other source for it once a connection exists.
  for (const char16_t* name : {kDictionaryLocationProperty, kDatabaseTypeProperty}) {
    if (const DbProperty* property = Find(incoming, name)) Append(*properties, *property);
  }
  dialog = NewLogonInfo();
  SetRecord(dialog->properties, std::move(properties));
  return kDbOk;
}

}  // namespace tsdb
