// The indexes of a catalogue table. A position past the last index is kDatabaseError throughout.
#pragma once

#include <cstddef>
#include <cstdint>

#include "query/catalogue/table_record.h"

namespace tsdb {

// The indexes that precede the additional ones.
std::size_t QECountOwnIndexes(const QETableRecord& table);
bool QEIsAdditionalIndex(const QETableRecord& table, std::size_t position);

Status QEGetIndexHandle(const QETableRecord& table, std::size_t position,
                        const QEIndexRecord*& index);
Status QEGetIndexKeyNamesAt(const QETableRecord& table, std::size_t position,
                            QEStringHandle& names);

struct IndexKeyLength {
  std::uint32_t bytes = 0;
  bool isExpression = false;
};
// Fails as well for a key number that is not a position among the table's fields.
Status QEGetIndexKeyLength(const QETableRecord& table, std::size_t position,
                           IndexKeyLength& length);

bool QETableIndexesUseField(const QETableRecord& table, std::size_t fieldNumber);
void QERenumberIndexField(QETableRecord& table, std::uint16_t oldNumber, std::uint16_t newNumber);

// Removes the index, and its copy if it is an additional one.
Status QEDropIndex(QETableRecord& table, std::size_t position);

// Adds the source's additional indexes to those of another table.
void QECopyAdditionalIndexes(const QETableRecord& source, QETableRecord& destination);
bool QEAdditionalIndexFilesExist(const QETableRecord& table);
// Whether the first table has the indexes of the second and, beyond them, only additional indexes
// whose files exist.
bool QESameAdditionalIndexes(const QETableRecord& extended, const QETableRecord& plain);

}  // namespace tsdb
