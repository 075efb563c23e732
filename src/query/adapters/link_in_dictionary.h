#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "dictionary/model/table_in_dictionary.h"
#include "foundation/objects/object.h"
#include "query/catalogue/link_record.h"
#include "query/catalogue/link_validation.h"

namespace tsdb {

struct DBDictionary;

// A link as the user draws it: the n-th from-field is joined to the n-th to-field. It finds the
// index that serves that, and becomes a link of the catalogue. Its tables must outlive it.
class LinkInDictionary final : public CKObject {
 public:
  explicit LinkInDictionary(DBDictionary& catalogue) : catalogue_(catalogue) {}
  ~LinkInDictionary() override { CloseTables(); }

  LinkInDictionary(const LinkInDictionary&) = delete;
  LinkInDictionary& operator=(const LinkInDictionary&) = delete;

  TableInDictionary* GetFromTable() const { return from_.table; }
  void SetFromTable(TableInDictionary* table) { from_.table = table; }
  TableInDictionary* GetToTable() const { return to_.table; }
  void SetToTable(TableInDictionary* table) { to_.table = table; }

  // Past the end, Get answers null, Insert false, and Remove does nothing.
  std::size_t GetFromFieldCount() const { return from_.fields.size(); }
  FieldInTable* GetFromField(std::size_t position) const { return from_.At(position); }
  void AddFromField(FieldInTable& field) { from_.fields.push_back(&field); }
  bool InsertFromField(FieldInTable& field, std::size_t at) { return from_.Insert(field, at); }
  void RemoveFromFieldAt(std::size_t position) { from_.RemoveAt(position); }
  void RemoveFromField(const FieldInTable& field) { from_.Remove(field); }
  void RemoveAllFromFields() { from_.fields.clear(); }

  std::size_t GetToFieldCount() const { return to_.fields.size(); }
  FieldInTable* GetToField(std::size_t position) const { return to_.At(position); }
  void AddToField(FieldInTable& field) { to_.fields.push_back(&field); }
  bool InsertToField(FieldInTable& field, std::size_t at) { return to_.Insert(field, at); }
  void RemoveToFieldAt(std::size_t position) { to_.RemoveAt(position); }
  void RemoveToField(const FieldInTable& field) { to_.Remove(field); }
  void RemoveAllToFields() { to_.fields.clear(); }

  std::uint16_t GetJoinType() const { return joinType_; }
  void SetJoinType(std::uint16_t joinType) { joinType_ = joinType; }
  QELookupKind GetLookupKind() const { return lookupKind_; }
  void SetLookupKind(QELookupKind kind) { lookupKind_ = kind; }
  std::uint16_t GetLinkOption() const { return option_; }
  void SetLinkOption(std::uint16_t option) { option_ = option; }
  std::optional<std::uint16_t> GetIndexNumber() const { return indexNumber_; }
  void SetIndexNumber(std::optional<std::uint16_t> number) { indexNumber_ = number; }

  // Answers as the last table does that is set.
  bool OpenTables();
  void CloseTables();

  // Chooses the index, or checks the one that is set. The messages also warn of fields that are
  // stored differently, which leaves the link usable.
  bool ChooseToTableIndex(Feedback feedback);

  // Appends the link to the catalogue, with its pairs of fields put into the order of the key.
  // False, and nothing changed, when the link is incomplete or not between catalogue tables.
  bool BuildLinkRecord() noexcept;

 private:
  struct Side {
    FieldInTable* At(std::size_t position) const;
    bool Insert(FieldInTable& field, std::size_t position);
    void RemoveAt(std::size_t position);
    void Remove(const FieldInTable& field);

    TableInDictionary* table = nullptr;
    std::vector<FieldInTable*> fields;
  };

  bool IsComplete() const;
  bool IsJoinedOnServer() const;
  Status FindIndexDefect();
  void WarnOfStorageDifferences() const;
  bool AppendRecord();

  DBDictionary& catalogue_;
  Side from_;
  Side to_;
  std::uint16_t joinType_ = kDefaultJoinType;
  QELookupKind lookupKind_ = QELookupKind::kParallel;
  std::uint16_t option_ = 0;
  std::optional<std::uint16_t> indexNumber_;
};

}  // namespace tsdb
