#include "driver/properties/property_collection.h"

#include <algorithm>
#include <utility>

#include "driver/values/convert.h"
#include "foundation/text/compare.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {
namespace {

std::optional<std::size_t> IndexOfText(const DbPropertyCollection& properties,
                                       char16_t* DbProperty::*member, std::u16string_view text) {
  const auto entries = Entries(properties);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] && CKEqualNoCase(CKTextView(entries[i]->*member), text)) return i;
  }
  return std::nullopt;
}

DbPropertyValue* ValueOf(const DbProperty* property) {
  return property ? property->value : nullptr;
}

bool FitsConnectionString(const DbPropertyValue* value) {
  if (!value || !value->data || value->kind == kDbValueEmpty) return true;
  const DbValueType type = value->valueType;
  return value->kind == kDbValueScalar && type >= kDbInt8 && type <= kDbUInt64 &&
         type != kDbTransientMemo && type != kDbBlob;
}

}  // namespace

DbProperty& Append(DbPropertyCollection& properties, PropertyPtr property) {
  return AppendEntry(properties.count, properties.items, std::move(property));
}

DbProperty& Append(DbPropertyCollection& properties, const DbProperty& property) {
  return Append(properties, CopyRecord(&property));
}

DbProperty& Add(DbPropertyCollection& properties, const char16_t* name, const char16_t* displayName,
                const char16_t* description, DbValueType type, std::uint32_t flags,
                const DbPropertyValue* value) {
  PropertyPtr property = NewRecord<DbProperty>();
  SetText(property->name, name);
  SetText(property->displayName, displayName);
  SetText(property->description, description);
  property->valueType = type;
  property->flags = flags;
  SetRecord(property->value, value ? CopyRecord(value) : MakeEmptyValue(type));
  return Append(properties, std::move(property));
}

void AppendAll(DbPropertyCollection& properties, const DbPropertyCollection& other) {
  // By index, because `other` may be the collection that is growing.
  const std::size_t count = Entries(other).size();
  for (std::size_t i = 0; i < count; ++i) {
    if (other.items[i]) Append(properties, *other.items[i]);
  }
}

void Assign(DbPropertyCollection& properties, const DbPropertyCollection& other) {
  std::swap(properties, *CopyRecord(&other));
}

void Clear(DbPropertyCollection& properties) noexcept { FreeContents(properties); }

std::optional<std::size_t> IndexOfName(const DbPropertyCollection& properties,
                                       std::u16string_view name) {
  if (name.empty()) return std::nullopt;
  const auto index = IndexOfText(properties, &DbProperty::name, name);
  return index ? index : IndexOfText(properties, &DbProperty::displayName, name);
}

std::optional<std::size_t> IndexOf(const DbPropertyCollection& properties, std::u16string_view name,
                                   std::u16string_view secondName) {
  const auto index = IndexOfName(properties, name);
  return index ? index : IndexOfName(properties, secondName);
}

DbProperty* Find(const DbPropertyCollection& properties, std::u16string_view name,
                 std::u16string_view secondName) {
  const auto index = IndexOf(properties, name, secondName);
  return index ? properties.items[*index] : nullptr;
}

DbPropertyValue* FindValue(const DbPropertyCollection& properties, std::u16string_view name,
                           std::u16string_view secondName) {
  return ValueOf(Find(properties, name, secondName));
}

DbProperty* FindDeep(const DbPropertyCollection& properties, std::u16string_view name) {
  if (DbProperty* found = Find(properties, name)) return found;
  for (const DbProperty* property : Entries(properties)) {
    if (!property || !property->subProperties) continue;
    if (DbProperty* found = FindDeep(*property->subProperties, name)) return found;
  }
  return nullptr;
}

DbPropertyValue* FindValueDeep(const DbPropertyCollection& properties, std::u16string_view name) {
  return ValueOf(FindDeep(properties, name));
}

bool GetValueAs(const DbPropertyCollection& properties, std::u16string_view name,
                std::u16string_view secondName, DbValueType target, void* buffer,
                std::size_t size) {
  const DbPropertyValue* value = FindValue(properties, name, secondName);
  return value &&
         ConvertHostValue({AsScalar(*value), value->valueType}, buffer, target, size) == kDbOk;
}

bool SetValue(DbPropertyCollection& properties, std::u16string_view name,
              std::u16string_view secondName, const void* data) {
  DbProperty* property = Find(properties, name, secondName);
  if (property) SetScalar(*property, data);
  return property != nullptr;
}

PropertyPtr Unlink(DbPropertyCollection& properties, std::u16string_view name,
                   std::u16string_view secondName) {
  const auto index = IndexOf(properties, name, secondName);
  if (!index) return nullptr;
  DbProperty** const place = properties.items + *index;
  std::rotate(place, place + 1, properties.items + properties.count);
  return PropertyPtr(properties.items[--properties.count]);
}

bool Remove(DbPropertyCollection& properties, std::u16string_view name,
            std::u16string_view secondName) {
  return Unlink(properties, name, secondName) != nullptr;
}

bool RemoveDeep(DbPropertyCollection& properties, std::u16string_view name) {
  if (Remove(properties, name)) return true;
  const auto entries = Entries(properties);
  return std::any_of(entries.begin(), entries.end(), [&](const DbProperty* property) {
    return property && property->subProperties && RemoveDeep(*property->subProperties, name);
  });
}

KStringW ToConnectionString(const DbPropertyCollection& properties) {
  KStringW text;
  for (const DbProperty* property : Entries(properties)) {
    if (!property || CKTextView(property->name).empty()) continue;
    if (!FitsConnectionString(property->value)) continue;
    if (!text.empty()) text += u';';
    text.AppendText(property->name).Append(u"=").Append(GetValueString(*property));
  }
  return text;
}

bool HasServerTypeProperty(const DbPropertyCollection& properties) {
  const auto entries = Entries(properties);
  return std::any_of(entries.begin(), entries.end(), [](const DbProperty* property) {
    return property && CKTextView(property->name) == qe::kServerType;
  });
}

bool IsQEConnectTrue(const DbPropertyCollection& properties) {
  const DbProperty* property = Find(properties, u"QEConnect");
  return property && GetValueString(*property) == u"TRUE";
}

}  // namespace tsdb
