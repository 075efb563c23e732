// A dictionary in a few lines: what its author would say, without ids, counts or row numbers.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "dictionary/model/dict_table_link.h"
#include "dictionary/model/dictionary_version.h"
#include "dictionary/storage/table_rows.h"
#include "tsdb/value_types.h"

namespace tsdb::builder {

using Text = std::u16string;

struct Field {
  Text name;  // in the database, and in formulas
  DbValueType type = kDbInt32;
  std::uint16_t length = 0;  // bytes, a string's terminator included; 0 is the type's usual length
  Text shownAs;              // in the named views; empty for `name`
  Text help;
};

struct Index {
  Text name;
  std::vector<Text> keyFields;
  bool unique = false;
};

// Where a table's data lies: one of these for each kind of physical table. Paths are full paths.
struct InFile {
  Text path;
};
struct OnServer {
  Text server;
  Text database;
  Text userId;
  Text table;  // empty for the table's name
};
struct InFolder {
  Text path;
};
struct InDictionary {
  Text path;
  Text table;
};

struct Table {
  Text name;  // the alias, by which formulas and the rest of the description know it
  std::variant<InFile, OnServer, InFolder, InDictionary> source;
  std::vector<Field> fields;
  std::vector<Index> indexes;
  Text shownAs;  // in the named views; empty for `name`
  Text help;
  Text driver = u"q2ssqlite.dll";  // begins with "q2" or "qx"
};

// A field that the named views show after their table's database fields.
struct Formula {
  Text table;
  Text name;
  Text text;
  Text help;
};

struct Link {
  Text fromTable;
  std::vector<Text> fromFields;  // of that table, or formulas
  Text toTable;
  std::vector<Text> toIndexes;
  DictJoinType joinType = DictJoinType::kEqual;
};

// The host sees the first named view. A view has the links between its tables.
struct View {
  Text name;
  std::vector<Text> tables;  // empty for all
  Text help;
};

struct Description {
  Text name = u"Dictionary";
  Text help;
  DictionaryVersion version{1, 1, 'B'};
  std::vector<Table> tables;
  std::vector<Formula> formulas;
  std::vector<Link> links;
  std::vector<View> views = {View{u"View"}};  // beside the default view, which has everything
  std::vector<SecurityRow> security;
};

}  // namespace tsdb::builder
