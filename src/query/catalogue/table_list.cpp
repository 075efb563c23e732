#include "query/catalogue/table_list.h"

#include <algorithm>

#include "foundation/messages/query_messages.h"

namespace tsdb {
namespace {

template <typename Predicate>
QETableRecord* FindTable(const QETableList& tables, Predicate matches) {
  for (const auto& table : tables) {
    if (matches(*table)) return table.get();
  }
  return nullptr;
}

}  // namespace

QETableRecord* QEGetTableAt(const QETableList& tables, std::size_t position) {
  return position < tables.size() ? tables[position].get() : nullptr;
}

QETableRecord* QEFindTableByAlias(const QETableList& tables, std::u16string_view alias) {
  for (const NameMatch match : {NameMatch::kExact, NameMatch::kLoose}) {
    QETableRecord* found = FindTable(tables, [=](const QETableRecord& table) {
      return QENameMatches(table.alias, alias, match);
    });
    if (found) return found;
  }
  return nullptr;
}

QETableRecord* QEFindTableByFileName(const QETableList& tables, std::u16string_view fileName) {
  return FindTable(tables, [=](const QETableRecord& table) {
    return QENameMatches(table.fileName, fileName, NameMatch::kLoose);
  });
}

QETableRecord* QEFindTableWithAltPath(const QETableList& tables) {
  return FindTable(tables,
                   [](const QETableRecord& table) { return table.hasAltPath && table.altPath; });
}

std::optional<std::size_t> QEFindTablePosition(const QETableList& tables,
                                               const QETableRecord& table) {
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (tables[i]->alias == table.alias) return i;
  }
  return std::nullopt;
}

bool QEAnySQLTable(const QETableList& tables) {
  return FindTable(tables, [](const QETableRecord& table) { return table.isSql; }) != nullptr;
}

std::unique_ptr<QETableRecord> QEUnlinkTable(QETableList& tables, const QETableRecord& table) {
  const auto place = std::find_if(tables.begin(), tables.end(),
                                  [&](const auto& listed) { return listed.get() == &table; });
  if (place == tables.end()) return nullptr;
  std::unique_ptr<QETableRecord> unlinked = std::move(*place);
  tables.erase(place);
  return unlinked;
}

Status QERemoveTable(QETableList& tables, const QETableRecord& table) {
  return QEUnlinkTable(tables, table) ? kOk : QueryError::kDatabaseError;
}

void QEMarkAllTables(QETableList& tables, bool mark) {
  for (const auto& table : tables) table->marked = mark;
}

}  // namespace tsdb
