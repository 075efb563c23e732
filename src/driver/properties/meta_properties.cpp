#include "driver/properties/meta_properties.h"

#include <utility>

namespace tsdb {
namespace {

template <class Code>
PropertyPtr MakeCodeProperty(std::u16string_view name, Code code) {
  static_assert(sizeof code == sizeof(std::uint32_t));
  return MakeProperty(name, MakeScalarValue(kDbUInt32, &code));
}

void AddUpdate(DbPropertyCollection& updates, std::u16string_view name, UpdateMessage message,
               PropertyPtr payload) {
  PropertyPtr update = MakeProperty(name, MakeEmptyValue(kDbUnset));
  AddSubProperty(*update, MakeCodeProperty(kPropInfoUpdateMessageType, message));
  AddSubProperty(*update, std::move(payload));
  Append(updates, std::move(update));
}

}  // namespace

void AddUiControlTypeInfo(DbProperty& property, UiControlType type) {
  AddSubProperty(property, MakeCodeProperty(kPropInfoUiControlType, type));
}

void AddFileBrowseFilterInfo(DbProperty& property, std::u16string_view filter) {
  AddSubProperty(property, MakeTextProperty(kPropInfoFileBrowseFilter, filter));
}

void AddListValuesInfo(DbProperty& property, std::span<const KStringW> choices) {
  AddSubProperty(property, MakeProperty(kPropInfoListValues, MakeTextListValue(choices)));
}

void AddRequestHandlerInfo(DbProperty& property, std::uint32_t requestCode) {
  AddSubProperty(property, MakeCodeProperty(kPropInfoRequestHandler, requestCode));
}

void AddUpdateInfo(DbPropertyCollection& updates, std::u16string_view name,
                   std::span<const KStringW> choices) {
  AddUpdate(updates, name, UpdateMessage::kChoices,
            MakeProperty(kPropInfoUpdateToValue, MakeTextListValue(choices)));
}

void AddUpdateInfo(DbPropertyCollection& updates, std::u16string_view name, UpdateMessage message,
                   bool flag) {
  AddUpdate(updates, name, message, MakeBoolProperty(kPropInfoUpdateToValue, flag));
}

void AddUpdateInfo(DbPropertyCollection& updates, std::u16string_view name,
                   std::u16string_view text) {
  AddUpdate(updates, name, UpdateMessage::kText, MakeTextProperty(kPropInfoUpdateToValue, text));
}

void AddUpdateInfo(DbPropertyCollection& updates, std::u16string_view name,
                   const DbProperty& property) {
  PropertyPtr payload = MakeProperty(kPropInfoUpdateToValue, MakeEmptyValue(kDbBoolean));
  AddSubProperty(*payload, &property);
  AddUpdate(updates, name, UpdateMessage::kProperty, std::move(payload));
}

std::span<DbProperty* const> MetaPropertyEntries(const DbProperty* property,
                                                 std::u16string_view metaName) {
  if (!property || !property->subProperties) return {};
  const DbProperty* meta = FindDeep(*property->subProperties, metaName);
  if (!meta || !meta->subProperties) return {};
  return Entries(*meta->subProperties);
}

void GatherMetaProperty(const DbPropertyCollection& properties, DbPropertyCollection& gathered,
                        std::u16string_view metaName) {
  for (const DbProperty* property : Entries(properties)) {
    for (const DbProperty* entry : MetaPropertyEntries(property, metaName)) {
      if (!entry) continue;
      Add(gathered, entry->name, entry->displayName, entry->description, entry->valueType,
          entry->flags, entry->value);
    }
  }
}

}  // namespace tsdb
