// An index of a table of the catalogue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/messages/status.h"
#include "query/catalogue/field_record.h"
#include "query/database/string_handle.h"

namespace tsdb {

// The kind and the options are the database driver's; the catalogue only compares them.
struct QEIndexRecord {
  bool IsExpression() const { return keyFields.empty(); }

  std::uint16_t kind = 0;
  std::vector<std::uint16_t> keyFields;  // positions among the table's fields
  QEStringHandle keyExpression;          // of an index without key fields
  std::uint16_t keyLength = 0;           // of that expression's value, in bytes
  std::uint16_t option1 = 0;
  bool inTableFile = false;  // else `fileName` names its file
  std::uint16_t option2 = 0;
  QEStringHandle fileName;
  QEStringHandle tagName;
  std::uint16_t option3 = 0;
  std::uint16_t option4 = 0;
};

using QEIndexArray = std::vector<QEIndexRecord>;

// "A, B", or the key expression. A key field that is missing is left out, but a missing last one
// is kDatabaseError.
Status QEGetIndexKeyNames(const QEIndexRecord& index, const QEFieldArray& fields,
                          QEStringHandle& names);

bool QEIndexUsesField(const QEIndexRecord& index, std::size_t fieldNumber);

// kDatabaseError past the end.
Status QERemoveIndexAt(QEIndexArray& indexes, std::size_t position);

// Whether two indexes agree in their options and in where they are kept. Keys play no part.
bool QESameIndexStorage(const QEIndexRecord& a, const QEIndexRecord& b);

}  // namespace tsdb
