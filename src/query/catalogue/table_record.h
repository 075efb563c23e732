// A table of the catalogue: its fields, its indexes and where its data lives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/physical/sql_server_info.h"
#include "foundation/messages/status.h"
#include "query/catalogue/field_record.h"
#include "query/catalogue/index_record.h"
#include "query/database/string_handle.h"

namespace tsdb {

// What a database driver keeps with a table.
struct QEDriverBuffer {
  std::uint32_t kind = 0;
  std::vector<std::uint8_t> data;
};

// Further logon data of an SQL server, which the tables of one key share.
struct QEServerBlock {
  std::uint16_t key = 0;
  std::uint32_t firstValue = 0;
  std::vector<std::uint8_t> data;
  std::uint32_t secondValue = 0;
};

struct QETableRecord {
  QETableRecord() = default;
  QETableRecord(QETableRecord&&) = default;
  QETableRecord& operator=(QETableRecord&&) = default;
  // Releases the interface in the driver buffer, if there is one.
  ~QETableRecord();

  QEStringHandle fileName;  // of an SQL table, its name on the server
  QEStringHandle folder;
  QEStringHandle alias;  // the table's name in the query
  QEStringHandle description;
  std::uint32_t userValue = 0;
  QEStringHandle driverName;

  bool isSql = false;
  std::int16_t tableNumber = 0;  // among the location descriptions
  std::int32_t locationKind = 0;
  QEStringHandle locationText;  // of an SQL table, the server's driver library
  std::optional<SQLServerInfo> logon;
  std::shared_ptr<const QEServerBlock> serverBlock;

  // A substitute for the data file.
  bool hasAltPath = false;
  QEStringHandle altPath;
  std::uint32_t altPathValue = 0;

  // Where the data file has moved.
  bool hasNewPath = false;
  QEStringHandle newPath;
  QEStringHandle newPathText;
  QEStringHandle locationText1;
  QEStringHandle locationText2;
  std::uint32_t locationValue1 = 0;
  std::uint32_t locationValue2 = 0;

  QEStringHandle extraText;
  bool marked = false;
  std::uint16_t options1 = 0;
  std::uint16_t options2 = 0;

  QEFieldArray fields;
  QEIndexArray indexes;            // the table's own, then the additional ones
  QEIndexArray additionalIndexes;  // copies of those that are kept in files of their own

  QEDriverBuffer driverBuffer;
};

// In the order of the query. Links and dictionary objects refer to the records, which never move.
using QETableList = std::vector<std::unique_ptr<QETableRecord>>;

// Whether the table's driver keeps a live interface pointer in a buffer of that kind. Such a buffer
// must be neither stored nor restored.
bool QEIsInterfaceBuffer(const QETableRecord& table, std::uint32_t bufferKind);

enum class TableClearing {
  kEverything,
  kKeepStructure,  // names, folder, description, extra text, fields and indexes stay
};
void QEClearTable(QETableRecord& table, TableClearing clearing);

// kDatabaseError past the end. The field is null for an empty slot.
Status QEGetTableField(const QETableRecord& table, std::size_t position, QEFieldRecord*& field);

// An exact match wins over a loose one. Null when there is neither.
QEFieldRecord* QEFindTableFieldByName(const QETableRecord& table, std::u16string_view name,
                                      NameMatch match);
std::optional<std::size_t> QEFindTableFieldHandle(const QETableRecord& table,
                                                  const QEFieldRecord& field);

// An empty name is none. kFailure for a table whose name is the null handle.
Status QEHasFileName(const QETableRecord& table, bool& hasName);

bool QEUsesBtrvDriver(const QETableRecord& table);
bool QEUsesJetOrDaoDriver(const QETableRecord& table);
// Unlike the two above, this one heeds case.
bool QEIsDirJetOrDaoDriver(std::u16string_view driverName);

}  // namespace tsdb
