#pragma once

#include <cstdint>
#include <utility>

#include "foundation/objects/object.h"
#include "query/catalogue/dictionary_objects.h"
#include "query/catalogue/link_list.h"
#include "query/catalogue/table_record.h"
#include "query/database/definition_block.h"
#include "query/database/string_handle.h"

namespace tsdb {

// The catalogue of a query that names its tables itself instead of using a dictionary's view, and
// what the header of its saved definition says.
struct DBDictionary final : CKObject {
  static constexpr std::uint32_t kFormat = 1;
  static constexpr char kFirstVersionLetter = 'A';
  static constexpr char kVersionLetter = 'T';

  DBDictionary() = default;
  explicit DBDictionary(QEStringHandle catalogueName)
      : dictionaryMode(true), name(std::move(catalogueName)) {}
  // Tells the dependents of the objects.
  ~DBDictionary() override;

  DBDictionary(const DBDictionary&) = delete;
  DBDictionary& operator=(const DBDictionary&) = delete;

  // Without it, a saved definition ends with the extra texts of its block.
  bool dictionaryMode = false;
  QEStringHandle name;
  // Stored beside the number of tables.
  std::uint16_t catalogueValue = 0;
  std::uint32_t format = kFormat;
  char versionLetter = kVersionLetter;
  DefinitionBlock block;

  QETableList tables;
  QELinkList links;
  DictionaryObjects objects;
};

}  // namespace tsdb
