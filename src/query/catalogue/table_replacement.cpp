#include "query/catalogue/table_replacement.h"

#include <algorithm>
#include <utility>

#include "foundation/messages/message_box.h"
#include "foundation/messages/query_messages.h"
#include "foundation/text/compare.h"
#include "platform/system/message_box.h"
#include "query/catalogue/link_editing.h"
#include "query/catalogue/table_indexes.h"
#include "query/catalogue/table_paths.h"

namespace tsdb {
namespace {

// Finds the indexes of a table's old definition in its new one.
class IndexMatcher {
 public:
  IndexMatcher(const QETableRecord& before, const QETableRecord& after,
               const FieldNumberMap& fieldNumbers)
      : before_(before), after_(after), fieldNumbers_(fieldNumbers) {}

  // None when an index is gone.
  std::optional<QELinkIndexSpec> Renumber(QELinkIndexSpec spec) const {
    std::vector<std::uint16_t> used = spec.Used();
    for (std::uint16_t& position : used) {
      const std::optional<std::uint16_t> found = Find(position);
      if (!found) return std::nullopt;
      position = *found;
    }
    if (spec.indexed) spec.number = used.front();
    if (!spec.list.empty()) spec.list = std::move(used);
    return spec;
  }

 private:
  std::optional<std::uint16_t> Find(std::size_t position) const {
    if (position >= before_.indexes.size()) return std::nullopt;
    const QEIndexRecord& old = before_.indexes[position];
    for (std::size_t i = 0; i < after_.indexes.size(); ++i) {
      const QEIndexRecord& index = after_.indexes[i];
      if (old.IsExpression() ? ServesExpression(index, old) : HasKeyFieldsOf(index, old)) {
        return static_cast<std::uint16_t>(i);
      }
    }
    return std::nullopt;
  }

  // A server can do with an index on the first of the key fields.
  bool HasKeyFieldsOf(const QEIndexRecord& index, const QEIndexRecord& old) const {
    const std::size_t count = index.keyFields.size();
    const bool countFits =
        before_.isSql ? count > 0 && count <= old.keyFields.size() : count == old.keyFields.size();
    return countFits && std::equal(index.keyFields.begin(), index.keyFields.end(),
                                   old.keyFields.begin(), [this](auto number, auto oldNumber) {
                                     return NewNumberOf(oldNumber) == number;
                                   });
  }

  std::optional<std::uint16_t> NewNumberOf(std::size_t oldNumber) const {
    const QEStringHandle name = QEGetFieldName(QEGetFieldAt(before_.fields, oldNumber));
    const auto entry = name ? fieldNumbers_.find(*name) : fieldNumbers_.end();
    if (entry == fieldNumbers_.end()) return std::nullopt;
    return entry->second;
  }

  // "A+B" is served by the same expression, and by key fields with which it begins.
  bool ServesExpression(const QEIndexRecord& index, const QEIndexRecord& old) const {
    if (!old.keyExpression) return false;
    if (index.IsExpression()) {
      return QENameMatches(index.keyExpression, *old.keyExpression, NameMatch::kLoose);
    }

    KStringW keys;
    for (const std::uint16_t number : index.keyFields) {
      const QEStringHandle name = QEGetFieldName(QEGetFieldAt(after_.fields, number));
      if (!name) return false;
      keys += keys.empty() ? *name : u'+' + *name;
    }
    return QENameMatches(old.keyExpression->Left(keys.size()), keys, NameMatch::kLoose);
  }

  const QETableRecord& before_;
  const QETableRecord& after_;
  const FieldNumberMap& fieldNumbers_;
};

// A link of the table, and what becomes of it: none removes it.
struct LinkRepair {
  QELinkRecord* link;
  std::optional<QELinkIndexSpec> index;
};

std::vector<LinkRepair> PlanRepairs(const QELinkList& links, const QETableRecord& table,
                                    const IndexMatcher& matcher) {
  std::vector<LinkRepair> repairs;
  for (const auto& link : links) {
    if (link->fromTable == &table && !link->fromFields.empty()) {
      repairs.push_back({link.get(), std::nullopt});
    } else if (link->toTable == &table) {
      repairs.push_back({link.get(), matcher.Renumber(link->index)});
    } else if (link->fromTable == &table) {
      repairs.push_back({link.get(), link->index});
    }
  }
  return repairs;
}

// Answers how many links were removed.
std::size_t ApplyRepairs(QELinkList& links, std::vector<LinkRepair>& repairs) noexcept {
  const std::size_t before = links.size();
  for (LinkRepair& repair : repairs) {
    if (repair.index) {
      repair.link->index = std::move(*repair.index);
    } else {
      QERemoveLink(links, *std::exchange(repair.link, nullptr));
    }
  }
  return before - links.size();
}

void CarryOver(QETableRecord& old, QETableRecord& table) {
  if (QECountOwnIndexes(old) == table.indexes.size() && QEAdditionalIndexFilesExist(old)) {
    QECopyAdditionalIndexes(old, table);
  }
  if (QETextOf(old.folder).empty()) std::swap(old.folder, table.folder);

  if (!old.hasNewPath) return;
  const FolderAndFile oldPath = QESplitPath(QETextOf(old.newPath));
  const FolderAndFile newPath = QESplitPath(QETextOf(table.newPath));
  if (oldPath.folder.empty() && CKEqualNoCase(oldPath.fileName, newPath.fileName)) {
    std::swap(old.newPath, table.newPath);
  }
}

}  // namespace

Status QEReplaceTable(QELinkList& links, DictionaryObjects& objects, QETableRecord& table,
                      std::unique_ptr<TableInDictionary> object, QETableRecord& definition,
                      FieldNumberMap& fieldNumbers) {
  TableInDictionary* oldObject = FindTableObject(objects, table);
  if (!oldObject || !object) return CKError::kFailure;
  std::vector<LinkRepair> repairs =
      PlanRepairs(links, table, IndexMatcher(table, definition, fieldNumbers));
  objects.Insert(std::move(object), objects.IndexOf(oldObject).value_or(objects.size()));

  // These steps cannot fail, so no link is ever left with the other definition's fields.
  DeleteDictionaryObject(objects, *oldObject);
  const std::size_t removedLinks = ApplyRepairs(links, repairs);
  std::swap(table, definition);
  fieldNumbers.clear();

  QETableRecord& old = definition;
  CarryOver(old, table);
  for (const LinkRepair& repair : repairs) {
    if (repair.link) QEAdjustLinkIndexForm(*repair.link);
  }
  for (std::size_t i = 0; i < removedLinks; ++i) {
    CKMessageBox(QueryError::kTableChangedCaption, QueryError::kLinkRemoved, MB_ICONEXCLAMATION,
                 {QETextOf(old.alias)});
  }
  return kOk;
}

}  // namespace tsdb
