/*
 * Answers questions about one table from two sources: the catalogue's record, which is looked up
 * by alias each time and not kept, and the field objects in fields_, which belong to this object.
 * Index questions hand both to IndexInTable, the record's key fields together with the field
 * objects. An index is known by its place in the record's list, which CollectIndexes and
 * GetIndexName share.
 */
#include "query/adapters/file_in_dictionary.h"

#include <algorithm>

#include "foundation/messages/message_format.h"
#include "foundation/messages/query_messages.h"
#include "foundation/options/option_groups.h"
#include "foundation/text/compare.h"
#include "platform/system/windowing.h"
#include "query/adapters/field_in_file.h"
#include "query/catalogue/table_list.h"
#include "query/catalogue/table_servers.h"

namespace tsdb {
namespace {

constexpr std::uint16_t kStoredProcedureOption = 2;
constexpr std::size_t kMaxIndexListLength = 509;
constexpr std::u16string_view kLineBreak = u"\r\n";

KStringW NameOf(const FieldInTable& field) { return field.GetNameCopy(); }

KStringW DescriptionOrNameOf(const FieldInTable& field) {
  const KStringW description = field.GetDescriptionString();
  return description.empty() ? field.GetNameCopy() : description;
}

void SortFields(std::vector<FieldInTable*>& fields, KStringW (*textOf)(const FieldInTable&)) {
  // Stable, because GetFieldList relies on equal texts keeping the order in which they came in.
  std::stable_sort(fields.begin(), fields.end(), [=](const FieldInTable* a, const FieldInTable* b) {
    return CKCompareNoCase(textOf(*a), textOf(*b)) < 0;
  });
}

}  // namespace

FileInDictionary::FileInDictionary(const QETableList& catalogue, QEStringHandle name)
    : TableInDictionary(kCatalogueObjectId), catalogue_(catalogue), name_(std::move(name)) {}

FileInDictionary::~FileInDictionary() { DeleteAllFields(); }

const QETableRecord* FileInDictionary::FindRecord() const {
  // Null for an object without a name as well as for an alias that the catalogue lacks, so callers
  // test one result for both.
  return name_ ? QEFindTableByAlias(catalogue_, *name_) : nullptr;
}

QEStringHandle FileInDictionary::GetTableText() const {
  const QETableRecord* table = FindRecord();
  return table ? table->description : std::nullopt;
}

bool FileInDictionary::Open() {
  // GetActiveWindow sees the calling thread's windows alone. A refused Open leaves the count as it
  // was and needs no Close.
  if (!GetActiveWindow()) return false;
  ++openCount_;
  return true;
}

void FileInDictionary::Close() {
  // The count is unsigned: a surplus Close at 0 would wrap it round, and the table would pass for
  // open.
  if (openCount_ > 0) --openCount_;
}

std::vector<FieldInTable*> FileInDictionary::GetPlainFields() const {
  return fields_.Filter([](const FieldInTable&) { return true; });
}

std::optional<std::vector<FieldInTable*>> FileInDictionary::GetFieldList() {
  std::vector<FieldInTable*> fields = GetPlainFields();
  const DatabaseOptionsGroup* options = OptionGroups::Instance().GetDatabaseOptions();
  if (!options || !options->sortFieldNames) return fields;

  // Among equal descriptions the newest field comes first, among equal names the oldest.
  if (options->displayDBFieldBy == DisplayDBFieldBy::kDescription) {
    SortFields(fields, DescriptionOrNameOf);
  } else {
    // AddField puts the newest field in front. If "Id" and then "ID" are added, the list is ID,
    // Id; turned round it is Id, ID, and the stable sort leaves the older Id first.
    std::reverse(fields.begin(), fields.end());
    SortFields(fields, NameOf);
  }
  return fields;
}

FieldInTable& FileInDictionary::AddField(std::unique_ptr<FieldInTable> field) {
  return fields_.Insert(std::move(field), 0);
}

void FileInDictionary::SetFields(std::vector<std::unique_ptr<FieldInTable>> fields) {
  DeleteAllFields();
  for (auto& field : fields) fields_.Add(std::move(field));
}

// Sends no notice of deletion, unlike DeleteFieldById, since the field lives on with the caller.
std::unique_ptr<FieldInTable> FileInDictionary::RemoveField(const FieldInTable& field) {
  return fields_.Remove(field);
}

void FileInDictionary::DeleteFieldById(const QEFieldRecord* record) {
  FieldInTable* found =
      fields_.FindIf([=](const FieldInTable& field) { return field.GetFieldRecord() == record; });
  if (!found) return;
  // Dependents must hear of it while the field still exists; the next line destroys it, as nobody
  // takes what Remove returns.
  found->NotifyDependents(UpdateHint::kBeingDeleted);
  fields_.Remove(*found);
}

void FileInDictionary::DeleteAllFields() {
  // All dependents are told before the first field is destroyed, so one that reacts can still look
  // at the other fields.
  for (const auto& field : fields_) field->NotifyDependents(UpdateHint::kBeingDeleted);
  fields_.Clear();
}

std::vector<IndexInTable> FileInDictionary::CollectIndexes() const {
  std::vector<IndexInTable> indexes;
  if (const QETableRecord* table = FindRecord()) {
    const std::vector<FieldInTable*> fields = GetPlainFields();
    for (const QEIndexRecord& index : table->indexes) indexes.emplace_back(index.keyFields, fields);
  }
  return indexes;
}

std::optional<KStringW> FileInDictionary::GetIndexName(std::size_t index) const {
  const QETableRecord* table = FindRecord();
  if (!table || index >= table->indexes.size()) return std::nullopt;

  const QEIndexRecord& record = table->indexes[index];
  // The first handle that is set wins, even if its text is empty. Going through pointers spares
  // copies of the strings.
  for (const QEStringHandle* name : {&record.keyExpression, &record.tagName, &record.fileName}) {
    if (*name) return *name;
  }

  // An index without those three is named by its key: fields Country and City give "Country,City".
  const IndexInTable key(record.keyFields, GetPlainFields());
  KStringW names;
  for (std::size_t i = 0; i < key.GetFieldCount(); ++i) {
    if (i > 0) names += u',';
    names += key.GetField(i)->GetNameCopy();
  }
  return names;
}

KStringW FileInDictionary::DescribeFieldIndexes(const FieldInTable& field) const {
  KStringW text = field.GetQualifiedNameCopy();
  text += QETextOf(CKFormatMessage(QueryError::kFieldIndexesHeading));

  const std::vector<IndexInTable> indexes = CollectIndexes();
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    const std::optional<std::size_t> position = indexes[i].IndexOfField(&field);
    if (!position) continue;

    // Positions count from 0 but are shown from 1. Index i of the collected list is also index i
    // of the record, so GetIndexName gets the right one.
    const KStringW line = QECopyString(
        CKFormatMessage(QueryError::kFieldIsKeyOfIndex,
                        {static_cast<std::int32_t>(*position + 1), QECopyString(GetIndexName(i))}));
    // With 480 characters so far, a line of 27 and its break make 509 and still fit; a line of 28
    // ends the list. Later, shorter lines are then left out too, so that the list has no gaps in
    // the middle.
    if (text.size() + line.size() + kLineBreak.size() > kMaxIndexListLength) break;
    text += line + kLineBreak;
  }
  return text;
}

bool FileInDictionary::IsSQLTable() const {
  const QETableRecord* table = FindRecord();
  return table && table->isSql;
}

bool FileInDictionary::HasTableOptionTwo() const {
  const QETableRecord* table = FindRecord();
  // The whole value is compared, not a bit of it: 3 does not count, nor does 2 in a table that is
  // not SQL.
  return table && table->isSql && table->options1 == kStoredProcedureOption;
}

bool FileInDictionary::IsOnSameServer(const TableInDictionary& other) const {
  const QETableRecord* table = FindRecord();
  // The other table is looked up by alias in this object's catalogue, so both records come from
  // the same list.
  const QETableRecord* otherTable = QEFindTableByAlias(catalogue_, other.GetNameCopy());
  return table && otherTable && QESameServerDatabase(*table, *otherTable);
}

}  // namespace tsdb
