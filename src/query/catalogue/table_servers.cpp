#include "query/catalogue/table_servers.h"

namespace tsdb {
namespace {

// A table without a block of its own accepts any.
bool HasBlockOf(const QETableRecord& other, const QETableRecord& table) {
  if (!table.serverBlock || table.serverBlock->data.empty()) return true;
  return other.serverBlock && other.serverBlock->data == table.serverBlock->data;
}

bool IsServedWith(const QETableRecord& other, const QETableRecord& table) {
  return other.isSql && other.logon && table.logon && other.locationText == table.locationText &&
         other.logon->Matches(*table.logon, LogonMatch::kDatabase) && HasBlockOf(other, table) &&
         QESameText(other.logon->GetTexts().serverType, table.logon->GetTexts().serverType,
                    QECase::kIgnore);
}

}  // namespace

bool QESameServerLogon(const QETableRecord& a, const QETableRecord& b) {
  if (!a.isSql || !b.isSql) return a.isSql == b.isSql;
  return a.logon && b.logon && QESameText(a.locationText, b.locationText, QECase::kIgnore) &&
         a.logon->Matches(*b.logon, LogonMatch::kServer);
}

bool QESameServerDatabase(const QETableRecord& a, const QETableRecord& b) {
  return a.isSql && QESameServerLogon(a, b);
}

Status QEFindTablesOnSameServer(const QETableList& tables, const QETableRecord& table,
                                std::vector<std::size_t>& positions) {
  positions.clear();
  if (!table.isSql) return CKError::kFailure;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (IsServedWith(*tables[i], table)) positions.push_back(i);
  }
  return kOk;
}

void QESetTableSQLLogon(QETableRecord& table, const LogonTexts& texts) {
  if (!table.logon) table.logon.emplace(LogonTexts{u"", u"", u"", u"", u""});
  table.logon->Update(texts);
}

}  // namespace tsdb
