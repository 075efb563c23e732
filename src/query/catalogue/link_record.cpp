/*
 * Resolves what a link refers to: its indexes, the fields of its two tables, and its own list of
 * from-fields. A missing table gives null or false instead of an error. Elements of the field list
 * are identified by address, so a copy of an element is not found, and a pointer or reference to
 * one lasts only until the list grows or is reordered.
 */
#include "query/catalogue/link_record.h"

#include "query/catalogue/table_servers.h"

namespace tsdb {

std::vector<std::uint16_t> QELinkIndexSpec::Used() const {
  // The list has priority, and the number serves when there is none: number 3 with an empty list
  // gives {3}, a list 4, 1 gives {4, 1}. Neither `indexed` nor a list gives nothing.
  if (indexed && list.empty()) return {number};
  return list;
}

bool QELinkOnSameServer(const QELinkRecord& link) {
  // Both tables are tested first because the comparison dereferences them.
  return link.fromTable && link.toTable && QESameServerDatabase(*link.fromTable, *link.toTable);
}

QEFieldRecord* QEGetLinkSideField(const QELinkRecord& link, LinkSide side, std::size_t position) {
  const QETableRecord* table = QEGetLinkTable(link, side);
  return table ? QEGetFieldAt(table->fields, position) : nullptr;
}

QEFieldRecord* QEFindLinkSideFieldByName(const QELinkRecord& link, LinkSide side,
                                         std::u16string_view name, NameMatch match) {
  const QETableRecord* table = QEGetLinkTable(link, side);
  return table ? QEFindTableFieldByName(*table, name, match) : nullptr;
}

QELinkField& QEAppendLinkField(QELinkFieldList& fields, const QEFieldRecord& field) {
  fields.push_back({&field});
  return fields.back();
}

QELinkFieldList QECopyLinkFieldList(const QELinkFieldList& fields) {
  QELinkFieldList copy;
  copy.reserve(fields.size());
  for (const QELinkField& element : fields) copy.push_back({element.field});
  return copy;
}

void QEAppendLinkFieldListCopy(QELinkFieldList& fields, const QELinkFieldList& more) {
  // Copied first because `more` may be `fields` itself, and a vector must not insert a range of
  // its own elements.
  const QELinkFieldList copy = QECopyLinkFieldList(more);
  fields.insert(fields.end(), copy.begin(), copy.end());
}

void QERemoveLinkField(QELinkFieldList& fields, const QELinkField& element) {
  if (const auto position = QEFindLinkFieldPosition(fields, element)) {
    fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(*position));
  }
}

const QELinkField* QEGetNthLinkField(const QELinkFieldList& fields, std::size_t position) {
  return position < fields.size() ? &fields[position] : nullptr;
}

std::optional<std::size_t> QEFindLinkFieldPosition(const QELinkFieldList& fields,
                                                   const QELinkField& element) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Compares places, not contents, so two elements for the same field stay distinct.
    if (&fields[i] == &element) return i;
  }
  return std::nullopt;
}

LinkFieldsWidth QEGetLinkFieldsWidth(const QELinkFieldList& fields) {
  LinkFieldsWidth result;
  // A null field adds 0; stored widths 4 and 10 give 14.
  for (const QELinkField& element : fields) result.width += QEGetFieldStoredWidth(element.field);
  // The front exists only in a list that is not empty; otherwise the value keeps its default.
  if (!fields.empty()) result.firstStorageValue = QEGetFieldStorageValue1(fields.front().field);
  return result;
}

}  // namespace tsdb
