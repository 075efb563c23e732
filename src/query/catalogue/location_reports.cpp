#include "query/catalogue/location_reports.h"

#include "dictionary/physical/legacy_lookups.h"
#include "query/catalogue/table_list.h"

namespace tsdb {
namespace {

std::int32_t EntryNumberOf(const QETableList& tables, const QETableRecord& table) {
  const std::optional<std::size_t> position = QEFindTablePosition(tables, table);
  return position ? static_cast<std::int32_t>(*position) : kNoTableNumber;
}

LocationNames NamesOf(const QETableRecord& table, const QEStringHandle& driver) {
  return {QECopyString(table.fileName), QECopyString(driver), QECopyString(table.alias)};
}

}  // namespace

Status QEDescribeFileLocation(const QETableList& tables, const QETableRecord& table,
                              LocationDescriptionList& descriptions, WhichLocation which) {
  const FileLocation location = {QECopyString(table.hasNewPath ? table.newPath : table.folder),
                                 table.hasNewPath};
  return descriptions.SetFileLocation(EntryNumberOf(tables, table), which,
                                      NamesOf(table, table.driverName), location);
}

Status QEDescribeSQLLocation(const QETableList& tables, const QETableRecord& table,
                             LocationDescriptionList& descriptions, WhichLocation which) {
  const std::int32_t entry = EntryNumberOf(tables, table);
  SQLLocation location;
  location.locationNumber = table.tableNumber;
  location.tableOptions = table.options1;
  location.serverBlock = table.serverBlock;
  location.ownerThread = static_cast<std::uint32_t>(entry);
  if (table.logon) {
    location.logon = table.logon->GetLogonStrings();
    location.logon.password = QECopyString(table.logon->GetTexts().password);
    location.ownerThread = table.logon->GetOwnerThread();
  }
  return descriptions.SetSQLLocation(entry, which, NamesOf(table, table.locationText), location);
}

Status QECompareTableLocationText(std::int32_t tableNumber, const QETableRecord& table,
                                  bool& equal) {
  equal = false;
  if (tableNumber == kNoTableNumber) return kOk;
  const QEStringHandle text = QEGetTableLocationText(tableNumber);
  if (!text) return kOk;
  return QECompareStringHandles(text, table.locationText, QECase::kIgnore, QEBlanks::kKeep, equal);
}

}  // namespace tsdb
