#include "query/adapters/field_in_file.h"

#include "dictionary/physical/driver_field_record.h"

namespace tsdb {

KStringW FieldInFile::GetQualifiedNameCopy() const {
  return QECopyString(record_.tableName) + u'.' + GetNameCopy();
}

bool FieldInFile::GetDescription(DriverFieldRecord& record) const {
  record.valueType = record_.valueType;
  record.byteLength = record_.length;
  record.fileType = record_.fileType;
  return true;
}

}  // namespace tsdb
