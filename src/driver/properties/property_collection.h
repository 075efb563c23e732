// A DbPropertyCollection: filling, searching and editing it. What allocates throws std::bad_alloc.
// Null entries, which a host may leave, are passed over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "driver/properties/property.h"
#include "foundation/text/kstring.h"
#include "tsdb/properties.h"

namespace tsdb {

using PropertiesPtr = RecordPtr<DbPropertyCollection>;

inline std::span<DbProperty* const> Entries(const DbPropertyCollection& properties) {
  return Entries(properties.count, properties.items);
}

// ---- Filling. The three that answer a property answer it as it now stands in the collection.

DbProperty& Append(DbPropertyCollection& properties, PropertyPtr property);
DbProperty& Append(DbPropertyCollection& properties, const DbProperty& property);
// The texts may be null; a null value gives an empty one of the type.
DbProperty& Add(DbPropertyCollection& properties, const char16_t* name, const char16_t* displayName,
                const char16_t* description, DbValueType type, std::uint32_t flags,
                const DbPropertyValue* value);
void AppendAll(DbPropertyCollection& properties, const DbPropertyCollection& other);
void Assign(DbPropertyCollection& properties, const DbPropertyCollection& other);
void Clear(DbPropertyCollection& properties) noexcept;

// ---- Searching, without regard to case. An empty name finds nothing.

// The first property with that name, or else the first with that display name.
std::optional<std::size_t> IndexOfName(const DbPropertyCollection& properties,
                                       std::u16string_view name);
// `secondName` is tried when `name` finds nothing, here and below.
std::optional<std::size_t> IndexOf(const DbPropertyCollection& properties, std::u16string_view name,
                                   std::u16string_view secondName = {});
DbProperty* Find(const DbPropertyCollection& properties, std::u16string_view name,
                 std::u16string_view secondName = {});
DbPropertyValue* FindValue(const DbPropertyCollection& properties, std::u16string_view name,
                           std::u16string_view secondName = {});

// Where Find fails these go on through the sub-collections, depth first.
DbProperty* FindDeep(const DbPropertyCollection& properties, std::u16string_view name);
DbPropertyValue* FindValueDeep(const DbPropertyCollection& properties, std::u16string_view name);

// Whether the property was found, is a scalar and converts as ConvertHostValue does.
bool GetValueAs(const DbPropertyCollection& properties, std::u16string_view name,
                std::u16string_view secondName, DbValueType target, void* buffer, std::size_t size);

// ---- Editing. Each tells whether it found the property.

// `data` is of the property's type.
bool SetValue(DbPropertyCollection& properties, std::u16string_view name,
              std::u16string_view secondName, const void* data);
PropertyPtr Unlink(DbPropertyCollection& properties, std::u16string_view name,
                   std::u16string_view secondName = {});
bool Remove(DbPropertyCollection& properties, std::u16string_view name,
            std::u16string_view secondName = {});
bool RemoveDeep(DbPropertyCollection& properties, std::u16string_view name);

// ---- Logon properties

// "a=1;b=;d=x". Nameless properties, and values that have no text form, are left out.
KStringW ToConnectionString(const DbPropertyCollection& properties);

// Whether a property is named "PreQEServerType", case included.
bool HasServerTypeProperty(const DbPropertyCollection& properties);

// Whether "QEConnect" reads "TRUE", case included.
bool IsQEConnectTrue(const DbPropertyCollection& properties);

}  // namespace tsdb
