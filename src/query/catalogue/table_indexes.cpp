#include "query/catalogue/table_indexes.h"

#include <algorithm>

#include "foundation/files/file_system.h"
#include "foundation/messages/query_messages.h"
#include "foundation/text/path.h"

namespace tsdb {
namespace {

// An index without a file name of its own lies beside the data file, under the same name.
KStringW IndexFilePath(const QETableRecord& table, const QEIndexRecord& index) {
  const KStringW folder = QECopyString(table.folder);
  if (!index.inTableFile) return folder + QETextOf(index.fileName);

  std::u16string_view name = QETextOf(table.fileName);
  name.remove_suffix(CKSplitPath(name).extension.size());
  return folder + name + u".ndx";
}

bool IsSameIndex(const QEIndexRecord& a, const QEIndexRecord& b) {
  return a.kind == b.kind && a.keyFields.size() == b.keyFields.size() && QESameIndexStorage(a, b);
}

}  // namespace

std::size_t QECountOwnIndexes(const QETableRecord& table) {
  return table.indexes.size() - std::min(table.indexes.size(), table.additionalIndexes.size());
}

bool QEIsAdditionalIndex(const QETableRecord& table, std::size_t position) {
  return position >= QECountOwnIndexes(table) && position < table.indexes.size();
}

Status QEGetIndexHandle(const QETableRecord& table, std::size_t position,
                        const QEIndexRecord*& index) {
  index = position < table.indexes.size() ? &table.indexes[position] : nullptr;
  return index ? kOk : QueryError::kDatabaseError;
}

Status QEGetIndexKeyNamesAt(const QETableRecord& table, std::size_t position,
                            QEStringHandle& names) {
  names.reset();
  const QEIndexRecord* index = nullptr;
  if (const Status status = QEGetIndexHandle(table, position, index)) return status;
  return QEGetIndexKeyNames(*index, table.fields, names);
}

Status QEGetIndexKeyLength(const QETableRecord& table, std::size_t position,
                           IndexKeyLength& length) {
  length = {};
  const QEIndexRecord* index = nullptr;
  if (const Status status = QEGetIndexHandle(table, position, index)) return status;
  if (index->IsExpression()) length = {index->keyLength, true};

  for (const std::uint16_t number : index->keyFields) {
    QEFieldRecord* field = nullptr;
    if (const Status status = QEGetTableField(table, number, field)) return status;
    length.bytes += QEGetFieldStoredWidth(field);
  }
  return kOk;
}

bool QETableIndexesUseField(const QETableRecord& table, std::size_t fieldNumber) {
  return std::any_of(table.indexes.begin(), table.indexes.end(), [=](const QEIndexRecord& index) {
    return QEIndexUsesField(index, fieldNumber);
  });
}

void QERenumberIndexField(QETableRecord& table, std::uint16_t oldNumber, std::uint16_t newNumber) {
  for (QEIndexArray* indexes : {&table.indexes, &table.additionalIndexes}) {
    for (QEIndexRecord& index : *indexes) {
      std::replace(index.keyFields.begin(), index.keyFields.end(), oldNumber, newNumber);
    }
  }
}

Status QEDropIndex(QETableRecord& table, std::size_t position) {
  if (QEIsAdditionalIndex(table, position)) {
    const std::size_t fromEnd = table.indexes.size() - position;
    QERemoveIndexAt(table.additionalIndexes, table.additionalIndexes.size() - fromEnd);
  }
  return QERemoveIndexAt(table.indexes, position);
}

void QECopyAdditionalIndexes(const QETableRecord& source, QETableRecord& destination) {
  const auto extended = [&source](QEIndexArray indexes) {
    indexes.insert(indexes.end(), source.additionalIndexes.begin(), source.additionalIndexes.end());
    return indexes;
  };
  // The two arrays change together or not at all.
  QEIndexArray indexes = extended(destination.indexes);
  destination.additionalIndexes = extended(destination.additionalIndexes);
  destination.indexes = std::move(indexes);
}

bool QEAdditionalIndexFilesExist(const QETableRecord& table) {
  return std::all_of(
      table.additionalIndexes.begin(), table.additionalIndexes.end(),
      [&](const QEIndexRecord& index) { return QEFileExists(IndexFilePath(table, index)); });
}

bool QESameAdditionalIndexes(const QETableRecord& extended, const QETableRecord& plain) {
  return extended.indexes.size() == extended.additionalIndexes.size() + plain.indexes.size() &&
         QEAdditionalIndexFilesExist(extended) &&
         std::equal(plain.indexes.begin(), plain.indexes.end(), extended.indexes.begin(),
                    IsSameIndex);
}

}  // namespace tsdb
