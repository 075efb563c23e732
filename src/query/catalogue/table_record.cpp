#include "query/catalogue/table_record.h"

#include <cstring>

#include "foundation/messages/query_messages.h"
#include "foundation/text/compare.h"
#include "platform/com/unknown.h"

namespace tsdb {
namespace {

constexpr std::uint32_t kInterfaceBufferKind = 3;

// A driver's file name begins with two letters for its family, which this mark follows.
constexpr std::size_t kDriverPrefixLength = 2;
constexpr std::u16string_view kInterfaceDriverMark = u"smon";

void FreeDriverBuffer(QETableRecord& table) noexcept {
  const QEDriverBuffer& buffer = table.driverBuffer;
  if (buffer.data.size() == sizeof(void*) && QEIsInterfaceBuffer(table, buffer.kind)) {
    void* held = nullptr;
    std::memcpy(&held, buffer.data.data(), sizeof held);
    if (held) static_cast<IUnknown*>(held)->Release();
  }
  table.driverBuffer = {};
}

void ClearStructure(QETableRecord& table) {
  table.indexes.clear();
  table.additionalIndexes.clear();
  table.fields.clear();
  table.folder.reset();
  table.description.reset();
  table.extraText.reset();
  table.fileName.reset();
  table.alias.reset();
}

void ClearLocation(QETableRecord& table) {
  table.driverName.reset();
  table.userValue = 0;
  table.locationText.reset();
  table.locationKind = 0;
  table.hasAltPath = false;
  table.altPath.reset();
  table.altPathValue = 0;
  table.hasNewPath = false;
  table.newPath.reset();
  table.newPathText.reset();
  table.locationText1.reset();
  table.locationText2.reset();
  table.locationValue2 = 0;
  table.logon.reset();
  table.serverBlock.reset();
  table.isSql = false;
}

bool DriverIs(const QETableRecord& table, std::u16string_view name) {
  return QECompareTextWithString(name, table.driverName, QECase::kIgnore);
}

}  // namespace

QETableRecord::~QETableRecord() { FreeDriverBuffer(*this); }

bool QEIsInterfaceBuffer(const QETableRecord& table, std::uint32_t bufferKind) {
  const std::u16string_view driver = QETextOf(table.locationText);
  return bufferKind == kInterfaceBufferKind && driver.size() > kDriverPrefixLength &&
         CKEqualNoCase(driver.substr(kDriverPrefixLength, kInterfaceDriverMark.size()),
                       kInterfaceDriverMark);
}

void QEClearTable(QETableRecord& table, TableClearing clearing) {
  FreeDriverBuffer(table);
  if (clearing == TableClearing::kEverything) ClearStructure(table);
  ClearLocation(table);
}

Status QEGetTableField(const QETableRecord& table, std::size_t position, QEFieldRecord*& field) {
  field = QEGetFieldAt(table.fields, position);
  return position < table.fields.size() ? kOk : QueryError::kDatabaseError;
}

QEFieldRecord* QEFindTableFieldByName(const QETableRecord& table, std::u16string_view name,
                                      NameMatch match) {
  auto position = QEFindFieldByName(table.fields, name, NameMatch::kExact);
  if (!position && match == NameMatch::kLoose) {
    position = QEFindFieldByName(table.fields, name, NameMatch::kLoose);
  }
  return position ? table.fields[*position].get() : nullptr;
}

std::optional<std::size_t> QEFindTableFieldHandle(const QETableRecord& table,
                                                  const QEFieldRecord& field) {
  return QEFindFieldHandle(table.fields, field);
}

Status QEHasFileName(const QETableRecord& table, bool& hasName) {
  hasName = !QETextOf(table.fileName).empty();
  return table.fileName ? kOk : CKError::kFailure;
}

bool QEUsesBtrvDriver(const QETableRecord& table) { return DriverIs(table, u"QXBBTRV.DLL"); }

bool QEUsesJetOrDaoDriver(const QETableRecord& table) {
  return DriverIs(table, u"QXBJET.DLL") || DriverIs(table, u"QXBDAO.DLL");
}

bool QEIsDirJetOrDaoDriver(std::u16string_view driverName) {
  return driverName == u"QXIRJET.DLL" || driverName == u"QXIRDAO.DLL";
}

}  // namespace tsdb
