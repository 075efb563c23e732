// Catalogues in a few lines. A field is named by one letter, so "AB" is a list of two.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "query/adapters/field_in_file.h"
#include "query/adapters/table_objects.h"
#include "query/catalogue/table_servers.h"
#include "query/database/db_dictionary.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {

using Letters = std::u16string_view;
using Numbers = std::vector<std::uint16_t>;

// Each field is four bytes wide. A key that begins with '=' is an expression.
inline QETableRecord MakeTable(const KStringW& alias, Letters fields,
                               std::vector<Letters> keys = {}) {
  QETableRecord table;
  table.alias = alias;
  table.fileName = alias + u".dbf";
  table.folder = u"D:\\Data\\";
  for (const char16_t letter : fields) {
    // Fields are held by pointer, so their addresses stay the same when the finished table is
    // moved into the catalogue.
    QEFieldRecord& field = *table.fields.emplace_back(std::make_unique<QEFieldRecord>());
    field.name = KStringW() + letter;
    field.tableName = alias;
    field.length = 4;
    // All fields get the same type and width, so a link between any two of them starts without a
    // difference in storage.
    field.storage = QEFieldStorage{alias, 'C', 0, 4, 0};
  }
  for (const Letters key : keys) {
    QEIndexRecord& index = table.indexes.emplace_back();
    if (key.starts_with(u'=')) {
      // The text after '=' is kept as it is, and such an index has no key fields.
      index.keyExpression = key.substr(1);
      continue;
    }
    for (const char16_t letter : key) {
      // Keys are stored as positions in the field list: "BC" in a table "ABC" becomes 1, 2. A key
      // may use only letters of its own table, because a failed search would be stored as 65535.
      index.keyFields.push_back(static_cast<std::uint16_t>(fields.find(letter)));
    }
  }
  return table;
}

// Tables given the defaults share server, database and logon. File name and folder are left in
// place.
inline void PutOnServer(QETableRecord& table, const char16_t* server = u"main",
                        const char16_t* database = u"sales") {
  table.isSql = true;
  table.locationText = u"q2sodbc.dll";
  QESetTableSQLLogon(table, {u"ODBC", server, database, u"ann", u"secret"});
}

class CatalogueTest : public testing::Test {
 protected:
  template <typename Object = FileInDictionary>
  QETableRecord& AddTable(const KStringW& alias, Letters fields, std::vector<Letters> keys = {}) {
    // The list owns each record through a pointer, so references returned earlier stay valid while
    // more tables are added.
    tables_.push_back(std::make_unique<QETableRecord>(MakeTable(alias, fields, std::move(keys))));
    QETableRecord& table = *tables_.back();
    auto object = std::make_unique<Object>(tables_, alias);
    // Adding the fields from last to first leaves the object's list in the order of the records,
    // which tests rely on when they look fields up by position.
    for (auto field = table.fields.rbegin(); field != table.fields.rend(); ++field) {
      object->AddField(std::make_unique<FieldInFile>(**field));
    }
    objects_.Add(std::move(object));
    return table;
  }

  // By default the link uses the single index number 0. Each letter must name a field of the from
  // table, since the result of the search is used unchecked.
  QELinkRecord& AddLink(const QETableRecord& from, Letters fields, const QETableRecord& to,
                        QELinkIndexSpec index = {true, 0, {}}) {
    QELinkRecord& link = QEAppendLink(links_, {&from, {}, &to, std::move(index)});
    for (const char16_t& letter : fields) {
      QEAppendLinkField(link.fromFields,
                        *QEFindTableFieldByName(from, {&letter, 1}, NameMatch::kExact));
    }
    return link;
  }

  FileInDictionary& ObjectOf(const QETableRecord& table) {
    return *FindFileObject(objects_, table);
  }

  // The texts of the boxes since the last call, each ended by '|'.
  std::string NewBoxes() {
    // The counter moves on with each box, so a box is reported only once. Units are narrowed to
    // single bytes, which suits plain ASCII messages.
    std::string texts;
    for (; boxesSeen_ < boxes_.boxes().size(); ++boxesSeen_) {
      for (const char16_t unit : boxes_.boxes()[boxesSeen_].text) texts += static_cast<char>(unit);
      texts += '|';
    }
    return texts;
  }

  ScopedSystemRoot root_;
  BoxRecorder boxes_;
  std::size_t boxesSeen_ = 0;
  DBDictionary catalogue_;
  // These refer to parts of the dictionary and so must be declared after it.
  QETableList& tables_ = catalogue_.tables;
  QELinkList& links_ = catalogue_.links;
  DictionaryObjects& objects_ = catalogue_.objects;
};

}  // namespace tsdb
