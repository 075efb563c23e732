// A field of a table of the catalogue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "query/catalogue/text_matching.h"
#include "query/database/string_handle.h"
#include "tsdb/value_types.h"

namespace tsdb {

// The field as its file stores it. Only the width means anything to the catalogue.
struct QEFieldStorage {
  QEStringHandle tableAlias;
  std::uint16_t value1 = 0;
  std::uint16_t value2 = 0;
  std::uint16_t storedWidth = 0;  // in bytes
  std::uint16_t value4 = 0;
};

struct QEFieldRecord {
  QEStringHandle name;
  QEStringHandle tableName;
  DbValueType valueType = kDbString;
  std::uint16_t length = 0;
  std::uint16_t fileType = 1;
  std::uint16_t flag1 = 0;
  std::uint16_t flag2 = 1;
  std::optional<QEFieldStorage> storage;
  QEStringHandle alias;
};

// A slot may be empty. A field's position is its number in the keys of the table's indexes.
using QEFieldArray = std::vector<std::unique_ptr<QEFieldRecord>>;

// The fields that a report uses, which their tables own.
using QEFieldChain = std::vector<QEFieldRecord*>;

// Null for an empty slot and past the end.
QEFieldRecord* QEGetFieldAt(const QEFieldArray& fields, std::size_t position);

// The position of the first match.
std::optional<std::size_t> QEFindFieldByName(const QEFieldArray& fields, std::u16string_view name,
                                             NameMatch match);
std::optional<std::size_t> QEFindFieldHandle(const QEFieldArray& fields,
                                             const QEFieldRecord& field);

// For a null field these answer no name, a string and zeros.
QEStringHandle QEGetFieldName(const QEFieldRecord* field);
DbValueType QEGetFieldValueType(const QEFieldRecord* field);
std::uint16_t QEGetFieldStoredWidth(const QEFieldRecord* field);
std::uint16_t QEGetFieldStorageValue1(const QEFieldRecord* field);

}  // namespace tsdb
