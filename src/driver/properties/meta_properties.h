// The sub-properties that tell the host how to present a property, and how to change its dialog.
// What allocates throws std::bad_alloc and adds nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "driver/properties/property_collection.h"

namespace tsdb {

inline constexpr char16_t kPropInfoDialogCaption[] = u"PropInfo_DialogCaption";
inline constexpr char16_t kPropInfoTab[] = u"PropInfo_Tab";
inline constexpr char16_t kPropInfoTabProperties[] = u"PropInfo_TabProperties";
inline constexpr char16_t kPropInfoUiControlType[] = u"PropInfo_UiControlType";
inline constexpr char16_t kPropInfoFileBrowseFilter[] = u"PropInfo_FileBrowseFilter";
inline constexpr char16_t kPropInfoListValues[] = u"PropInfo_ListValues";
inline constexpr char16_t kPropInfoRequestHandler[] = u"PropInfo_RequestHandler";
inline constexpr char16_t kPropInfoUpdateMessageType[] = u"PropInfo_UpdateMessageType";
inline constexpr char16_t kPropInfoUpdateToValue[] = u"PropInfo_UpdateToValue";

// The controls that the driver asks for; the host knows more.
enum class UiControlType : std::uint32_t { kCheckBox = 6, kFileBrowser = 7 };

void AddUiControlTypeInfo(DbProperty& property, UiControlType type);
void AddFileBrowseFilterInfo(DbProperty& property, std::u16string_view filter);
void AddListValuesInfo(DbProperty& property, std::span<const KStringW> choices);
void AddRequestHandlerInfo(DbProperty& property, std::uint32_t requestCode);

// A change to the dialog's control for one property.
enum class UpdateMessage : std::uint32_t {
  kChoices = 1,
  kFirstFlag = 2,  // the host gives the three flags their meaning
  kSecondFlag = 3,
  kThirdFlag = 4,
  kText = 5,
  kProperty = 6,
  kSignal = 7,  // carries nothing but true
};

// Each appends a property called `name` that carries the message and its payload.
void AddUpdateInfo(DbPropertyCollection& updates, std::u16string_view name,
                   std::span<const KStringW> choices);
void AddUpdateInfo(DbPropertyCollection& updates, std::u16string_view name, UpdateMessage message,
                   bool flag = true);
void AddUpdateInfo(DbPropertyCollection& updates, std::u16string_view name,
                   std::u16string_view text);
void AddUpdateInfo(DbPropertyCollection& updates, std::u16string_view name,
                   const DbProperty& property);

// The sub-properties of the meta-property `metaName`, at any depth below `property`.
std::span<DbProperty* const> MetaPropertyEntries(const DbProperty* property,
                                                 std::u16string_view metaName);

// Adds those of every property to `gathered`, without sub-properties of their own.
void GatherMetaProperty(const DbPropertyCollection& properties, DbPropertyCollection& gathered,
                        std::u16string_view metaName);

// Visits those of every property or, when there are none at all, the properties themselves.
template <class Visit>
void ForEachMetaProperty(const DbPropertyCollection& properties, std::u16string_view metaName,
                         Visit visit) {
  bool visited = false;
  const auto visitAll = [&](std::span<DbProperty* const> entries) {
    for (DbProperty* entry : entries) {
      if (entry) visit(*entry);
      visited = true;
    }
  };
  for (const DbProperty* property : Entries(properties)) {
    visitAll(MetaPropertyEntries(property, metaName));
  }
  if (!visited) visitAll(Entries(properties));
}

}  // namespace tsdb
