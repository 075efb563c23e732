// Reading and writing single values through a handle that may be null, such as a link's table.
// Whoever holds a record itself uses its members.
#pragma once

#include <cstdint>

#include "query/catalogue/link_record.h"
#include "query/catalogue/table_record.h"
#include "query/database/handle.h"

namespace tsdb {

// The null handle answers kFailure, and gives the value that a new record has.
template <typename Record, typename Value>
Status QEGetMember(QEHandle<const Record> handle, Value Record::*member, Value& value) {
  value = handle ? handle->*member : Record().*member;
  return handle ? kOk : CKError::kFailure;
}

// (handle, out value) -> Status
template <typename Record, typename Value>
constexpr auto QEGetter(Value Record::*member) {
  return [member](QEHandle<const Record> handle, Value& value) {
    return QEGetMember(handle, member, value);
  };
}

// (handle, value) -> Status
template <typename Record, typename Value>
constexpr auto QESetter(Value Record::*member) {
  return [member](QEHandle<Record> handle, const Value& value) {
    if (handle) handle->*member = value;
    return handle ? kOk : CKError::kFailure;
  };
}

inline constexpr auto QEGetTableFileName = QEGetter(&QETableRecord::fileName);
inline constexpr auto QEGetTableAlias = QEGetter(&QETableRecord::alias);
inline constexpr auto QEGetTableDriverName = QEGetter(&QETableRecord::driverName);
inline constexpr auto QEGetTableText = QEGetter(&QETableRecord::description);
inline constexpr auto QEGetTableExtraText = QEGetter(&QETableRecord::extraText);
inline constexpr auto QEGetTableUserValue = QEGetter(&QETableRecord::userValue);
inline constexpr auto QEGetTableMark = QEGetter(&QETableRecord::marked);
inline constexpr auto QEGetTableNewPathFlag = QEGetter(&QETableRecord::hasNewPath);
inline constexpr auto QEHasAltPath = QEGetter(&QETableRecord::hasAltPath);
inline constexpr auto QEIsSQLTable = QEGetter(&QETableRecord::isSql);
inline constexpr auto QESetTableMark = QESetter(&QETableRecord::marked);

inline constexpr auto QEGetLinkFieldList = QEGetter(&QELinkRecord::fromFields);
inline constexpr auto QEGetLinkIndexSpec = QEGetter(&QELinkRecord::index);
inline constexpr auto QEGetLinkJoinType = QEGetter(&QELinkRecord::joinType);
inline constexpr auto QEGetLinkLookupKind = QEGetter(&QELinkRecord::lookupKind);
inline constexpr auto QEGetLinkOption = QEGetter(&QELinkRecord::option);
inline constexpr auto QESetLinkFieldList = QESetter(&QELinkRecord::fromFields);

inline constexpr auto QEGetLinkFieldHandle = QEGetter(&QELinkField::field);
inline constexpr auto QESetLinkFieldHandle = QESetter(&QELinkField::field);

}  // namespace tsdb
