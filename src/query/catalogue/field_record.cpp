/*
 * Searches field arrays and reads single fields, with a fallback in place of an error when a field
 * or its storage is missing.
 */
#include "query/catalogue/field_record.h"

namespace tsdb {

QEFieldRecord* QEGetFieldAt(const QEFieldArray& fields, std::size_t position) {
  // Null means either a position past the end or an empty place in the array.
  return position < fields.size() ? fields[position].get() : nullptr;
}

std::optional<std::size_t> QEFindFieldByName(const QEFieldArray& fields, std::u16string_view name,
                                             NameMatch match) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i] && QENameMatches(fields[i]->name, name, match)) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> QEFindFieldHandle(const QEFieldArray& fields,
                                             const QEFieldRecord& field) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Compares addresses, so a copy with the same name and contents is not found.
    if (fields[i].get() == &field) return i;
  }
  return std::nullopt;
}

QEStringHandle QEGetFieldName(const QEFieldRecord* field) {
  return field ? field->name : std::nullopt;
}

DbValueType QEGetFieldValueType(const QEFieldRecord* field) {
  // A missing field passes for a string.
  return field ? field->valueType : kDbString;
}

std::uint16_t QEGetFieldStoredWidth(const QEFieldRecord* field) {
  // So 0 can also mean that there is no field or no storage.
  return field && field->storage ? field->storage->storedWidth : 0;
}

std::uint16_t QEGetFieldStorageValue1(const QEFieldRecord* field) {
  return field && field->storage ? field->storage->value1 : 0;
}

}  // namespace tsdb
