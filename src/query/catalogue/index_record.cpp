/*
 * Answers questions about an index through its key numbers, which are positions in the table's
 * field array. An index without key numbers is an expression, so its text is handed out as it
 * stands and no field counts as its key.
 */
#include "query/catalogue/index_record.h"

#include <algorithm>

#include "foundation/messages/query_messages.h"

namespace tsdb {

Status QEGetIndexKeyNames(const QEIndexRecord& index, const QEFieldArray& fields,
                          QEStringHandle& names) {
  names.reset();
  if (index.IsExpression()) {
    names = index.keyExpression;
    return kOk;
  }
  // There is a last key here, since an index without keys has returned above.
  if (!QEGetFieldAt(fields, index.keyFields.back())) return QueryError::kDatabaseError;

  KStringW joined;
  // Stays empty until a name is written, so a skipped first key leaves no leading comma: keys 0,
  // 1, 2 with slot 0 empty give "B, C".
  std::u16string_view separator;
  for (const std::uint16_t number : index.keyFields) {
    // An empty slot is skipped; a number past the fields names no slot at all.
    if (number >= fields.size()) return QueryError::kDatabaseError;
    const QEFieldRecord* field = QEGetFieldAt(fields, number);
    if (!field) continue;
    joined += separator;
    joined += QETextOf(field->name);
    separator = u", ";
  }
  return QENewString(joined, names);
}

bool QEIndexUsesField(const QEIndexRecord& index, std::size_t fieldNumber) {
  const auto& keys = index.keyFields;
  return std::find(keys.begin(), keys.end(), fieldNumber) != keys.end();
}

Status QERemoveIndexAt(QEIndexArray& indexes, std::size_t position) {
  if (position >= indexes.size()) return QueryError::kDatabaseError;
  // Later indexes move down by one, while the index numbers that links hold are not adjusted here.
  indexes.erase(indexes.begin() + static_cast<std::ptrdiff_t>(position));
  return kOk;
}

// The kind is not compared either, so indexes that differ in kind alone agree.
bool QESameIndexStorage(const QEIndexRecord& a, const QEIndexRecord& b) {
  return a.option1 == b.option1 && a.option2 == b.option2 && a.option3 == b.option3 &&
         a.option4 == b.option4 && a.inTableFile == b.inTableFile &&
         QESameText(a.fileName, b.fileName, QECase::kIgnore) &&
         QESameText(a.tagName, b.tagName, QECase::kIgnore);
}

}  // namespace tsdb
