/*
 * Decides what a report needs by comparing field addresses with the report's chain and with the
 * links. A table's answer rests on the count of its fields in use, and a field is sought in the
 * chain first and among the links after that. A link to the table without an index makes the whole
 * question fail, and that status passes up through the callers, so an answer counts only beside
 * kOk.
 */
#include "query/catalogue/field_use.h"

#include <algorithm>

#include "query/catalogue/table_indexes.h"

namespace tsdb {
namespace {

bool IsFromField(const QELinkRecord& link, const QEFieldRecord* field) {
  return field && std::any_of(link.fromFields.begin(), link.fromFields.end(),
                              [=](const QELinkField& element) { return element.field == field; });
}

Status IsKeyField(const QELinkRecord& link, std::size_t position, bool& isKey) {
  const std::vector<std::uint16_t> used = link.index.Used();
  // The first index in use decides alone: a field that is a key of a later one in the list is not
  // found here.
  if (used.empty()) return CKError::kFailure;

  const QEIndexRecord* index = nullptr;
  if (const Status status = QEGetIndexHandle(*link.toTable, used.front(), index)) return status;
  isKey = QEIndexUsesField(*index, position);
  return kOk;
}

Status IsTableInUse(const QETableRecord& table, const QEFieldChain& reportFields,
                    const QELinkList& links, bool& inUse) {
  bool hasName = false;
  std::size_t count = 0;
  Status status = QEHasFileName(table, hasName);
  // Without a file name the count stays 0, and the links are not asked, so they cannot make the
  // call fail.
  if (hasName) status = QECountFieldsInUse(table, reportFields, links, count);
  inUse = count > 0;
  return status;
}

}  // namespace

bool FieldChainHoldsField(const QEFieldChain& chain, const QEFieldRecord* field) {
  return std::find(chain.begin(), chain.end(), field) != chain.end();
}

bool FieldChainHoldsTableField(const QEFieldChain& chain, std::u16string_view alias) {
  return std::any_of(chain.begin(), chain.end(), [alias](const QEFieldRecord* field) {
    return field && field->storage &&
           QECompareTextWithString(alias, field->storage->tableAlias, QECase::kIgnore);
  });
}

Status QELinksUseField(const QELinkList& links, const QETableRecord& table, std::size_t position,
                       bool& used) {
  used = false;
  for (const auto& link : links) {
    if (link->toTable == &table) {
      if (const Status status = IsKeyField(*link, position, used)) return status;
    }
    // Keeps a hit that IsKeyField has just made; a null field, from an empty slot, matches no
    // from-field.
    used = used || IsFromField(*link, QEGetFieldAt(table.fields, position));
    if (used) break;
  }
  return kOk;
}

Status QECountFieldsInUse(const QETableRecord& table, const QEFieldChain& reportFields,
                          const QELinkList& links, std::size_t& count) {
  count = 0;
  for (std::size_t i = 0; i < table.fields.size(); ++i) {
    const QEFieldRecord* field = table.fields[i].get();
    // An empty slot still uses up its position, because index keys are numbered by slot: with slot
    // 0 empty, the next field is still number 1.
    if (!field) continue;

    bool used = FieldChainHoldsField(reportFields, field);
    if (!used) {
      if (const Status status = QELinksUseField(links, table, i, used)) return status;
    }
    if (used) ++count;
  }
  return kOk;
}

Status QEMarkTablesInUse(QETableList& tables, const QEFieldChain& reportFields,
                         const QELinkList& links) {
  for (const auto& table : tables) {
    bool inUse = false;
    // After a failure the tables already passed keep their new marks and the rest their old ones.
    if (const Status status = IsTableInUse(*table, reportFields, links, inUse)) return status;
    table->marked = inUse;
  }
  return kOk;
}

Status QEFindUnusedTable(const QETableList& tables, const QEFieldChain& reportFields,
                         const QELinkList& links, QETableRecord*& unused) {
  unused = nullptr;
  for (const auto& table : tables) {
    bool inUse = false;
    if (const Status status = IsTableInUse(*table, reportFields, links, inUse)) return status;
    if (!inUse) {
      unused = table.get();
      break;
    }
  }
  return kOk;
}

}  // namespace tsdb
