#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dictionary/model/field_in_table.h"
#include "dictionary/model/member_list.h"
#include "dictionary/model/table_in_dictionary.h"
#include "query/catalogue/table_record.h"

namespace tsdb {

// Presents the catalogue's table of that alias to the dictionary. While the catalogue has no such
// table, its questions answer false or nothing. It never asks a server to join.
class FileInDictionary : public TableInDictionary {
 public:
  FileInDictionary(const QETableList& catalogue, QEStringHandle name);
  ~FileInDictionary() override;

  FileInDictionary(const FileInDictionary&) = delete;
  FileInDictionary& operator=(const FileInDictionary&) = delete;

  bool IsFileTable() const override { return true; }

  const QEStringHandle& GetName() const { return name_; }
  void SetName(QEStringHandle name) { name_ = std::move(name); }
  KStringW GetNameCopy() const override { return QECopyString(name_); }
  QEStringHandle GetTableText() const;
  KStringW GetDescription() const override { return QECopyString(GetTableText()); }

  // Opens only on a thread that has a window: these tables are there to be shown.
  [[nodiscard]] bool Open() override;
  void Close() override;
  std::size_t GetOpenCount() const { return openCount_; }

  BoxPosition GetBoxPosition() const override { return box_; }
  void SetBoxPosition(const BoxPosition& position) override { box_ = position; }

  // In the catalogue's order, or sorted as the user's options say.
  std::optional<std::vector<FieldInTable*>> GetFieldList() override;
  // The field becomes the first, so a table's fields are added from its last to its first.
  FieldInTable& AddField(std::unique_ptr<FieldInTable> field);
  // Replaces the fields by these, which are in the catalogue's order.
  void SetFields(std::vector<std::unique_ptr<FieldInTable>> fields);
  // Hands the field to the caller; null when it is not the table's.
  std::unique_ptr<FieldInTable> RemoveField(const FieldInTable& field);
  // These tell the fields' dependents.
  void DeleteFieldById(const QEFieldRecord* record);
  void DeleteAllFields();

  std::vector<IndexInTable> CollectIndexes() const override;
  // Its expression, tag or file, else the names of its key fields. None past the last index.
  std::optional<KStringW> GetIndexName(std::size_t index) const override;
  // A heading, and a line for each index of the field as far as they fit into a message.
  KStringW DescribeFieldIndexes(const FieldInTable& field) const override;

  bool IsSQLTable() const override;
  // Whether it is a stored procedure.
  bool HasTableOptionTwo() const override;
  bool IsOnSameServer(const TableInDictionary& other) const override;

 private:
  const QETableRecord* FindRecord() const;
  std::vector<FieldInTable*> GetPlainFields() const;

  const QETableList& catalogue_;
  QEStringHandle name_;
  MemberList<FieldInTable> fields_;
  std::size_t openCount_ = 0;
  BoxPosition box_;
};

}  // namespace tsdb
