#pragma once

#include "query/database/db_dictionary.h"

namespace tsdb {

// What the records of a catalogue have gained over time, each by the version letter that brought
// it.
enum class LayoutFeature : char {
  kLinks = 'B',
  kFirstTableOptions = 'C',
  kIndexFileFlags = 'E',
  kLinksByAlias = 'F',  // before, a link named its tables by their file names
  kIndexOption1 = 'G',
  kAltPath = 'H',
  kIndexOptions3And4 = 'I',
  kLookupKind = 'J',
  kSqlTables = 'K',
  kNewPath = 'L',
  kExtraText = 'M',
  kLinkIndexList = 'N',
  kJoinType = 'O',
  kLocationTextAlways = 'P',  // before, only with a new path
  kLinkOption = 'Q',
  kDefinitionBlock = 'S',
  kWholeAlias = 'T',  // before, a table's alias ended at its first point
};

// The layout of one definition's records. It is handed from reader to reader.
class DefinitionLayoutSwitches {
 public:
  constexpr explicit DefinitionLayoutSwitches(char versionLetter = DBDictionary::kVersionLetter)
      : letter_(versionLetter) {}

  constexpr bool Has(LayoutFeature feature) const { return letter_ >= static_cast<char>(feature); }

 private:
  char letter_;
};

}  // namespace tsdb
