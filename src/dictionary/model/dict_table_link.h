#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/model/dict_help.h"
#include "dictionary/model/object_id.h"
#include "dictionary/model/scoped_open.h"
#include "dictionary/service/service_object.h"
#include "foundation/messages/status.h"
#include "foundation/objects/dependents.h"

namespace tsdb {

class DictField;
class DictTable;
class DictView;
class PhysicalIndex;
class PhysicalTable;
class TLVDescriptor;
struct LinkRow;

// Stored as it is read; any other value joins like kEqual.
enum class DictJoinType : std::int16_t {
  kEqual = 3,
  kLeftOuter = 4,
  kRightOuter = 5,
  kFullOuter = 6,
  kGreater = 7,
  kLess = 8,
  kGreaterOrEqual = 9,
  kLessOrEqual = 10,
  kNotEqual = 11,
};

// How the rows of a link's two tables are matched.
struct LinkOptions {
  std::int16_t lookupType = 0;
  std::int16_t partMatch = 0;
  DictJoinType joinType = DictJoinType::kEqual;
};

// A link as a database driver describes it: by physical tables, and positions within them.
struct DriverLinkRecord {
  const PhysicalTable* fromTable = nullptr;
  const PhysicalTable* toTable = nullptr;
  std::vector<std::uint16_t> fromFieldNumbers;
  std::vector<std::uint16_t> toIndexNumbers;
  LinkOptions options;
};

struct LinkValidation {
  bool valid = true;
  Status reason = kOk;  // for a valid link, a warning
  KStringW message;
};

// Joins fields of one table to indexes of another. A stored link's tables are those of the default
// view, whichever view holds the link; its two lists are loaded by the first successful Open.
class DictTableLink final : public CKObjectWithID {
 public:
  using FieldList = std::vector<DictField*>;
  using IndexList = std::vector<PhysicalIndex*>;

  DictTableLink(DictView& view, ObjectId id);
  DictTableLink(DictView& view, DictTable* fromTable, DictTable* toTable, ObjectId id);
  DictTableLink(DictView& view, DictTable* fromTable, DictTable* toTable, FieldList fromFields,
                IndexList toIndexes, LinkOptions options, ObjectId id);
  DictTableLink(DictView& view, const DictTableLink& other, ObjectId id);
  DictTableLink(DictView& view, const DriverLinkRecord& record, ObjectId id);

  // Fails for a link that lacks a table. ScopedOpen pairs the two.
  [[nodiscard]] bool Open();
  // Answers the number of opens that remain.
  std::size_t Close();

  // Setting a table empties its list. Any of these tables may be null.
  DictTable* GetFromTable() const { return fromTable_; }
  DictTable* GetToTable() const { return toTable_; }
  void SetFromTable(DictTable* table);
  void SetToTable(DictTable* table);
  PhysicalTable* GetFromPhysicalTable() const;
  PhysicalTable* GetToPhysicalTable() const;

  const FieldList& GetFromFieldList() const { return fromFields_; }
  std::size_t GetFromFieldCount() const { return fromFields_.size(); }
  DictField* GetFromField(std::size_t index) const;
  std::optional<std::size_t> IndexOfFromField(const DictField* field) const;
  void SetFromFields(FieldList fields);
  void AddFromField(DictField& field) { fromFields_.push_back(&field); }
  void RemoveFromField(const DictField& field);
  void ClearFromFields();

  const IndexList& GetToIndexList() const { return toIndexes_; }
  std::size_t GetToIndexCount() const { return toIndexes_.size(); }
  PhysicalIndex* GetToIndex(std::size_t position) const;
  std::optional<std::size_t> IndexOfToIndex(const PhysicalIndex* index) const;
  void SetToIndexes(IndexList indexes);
  void AddToIndex(PhysicalIndex& index) { toIndexes_.push_back(&index); }
  void RemoveToIndex(const PhysicalIndex& index);
  void ClearToIndexes();

  std::int16_t GetLookupType() const { return options_.lookupType; }
  std::int16_t GetPartMatch() const { return options_.partMatch; }
  DictJoinType GetJoinType() const { return options_.joinType; }
  void SetLookupType(std::int16_t type);
  void SetPartMatch(std::int16_t partMatch);
  void SetJoinType(DictJoinType type);

  const KStringW& GetHelpText() const { return help_.GetText(); }
  void SetHelpText(std::u16string_view text);
  void SetModified();

  // Whether either table is bound to `physicalTable`.
  bool RefersTo(const PhysicalTable& physicalTable) const;

  // Whether one SQL server holds both tables, so that it can do the join itself.
  bool IsSameServerJoin() const;
  // False when the from-table is a stored procedure on the server of the to-table.
  bool IsNotFileToServerJoin() const;
  bool HasOtherLinksFromTable() const;

  // The byte lengths of the two sides of the key, as the databases store them.
  std::uint32_t GetFromLength() const;
  std::uint32_t GetToLength() const;
  std::uint16_t GetFromNativeType() const;
  bool IsFullKeyMatch() const;
  bool IsLastKeyFieldString() const;

  LinkValidation Validate(const DictView& view) const;
  // "From--->To"
  KStringW GetTitle() const;
  // A sentence that describes the link to the user.
  KStringW GetText() const;

  // Whether saving only the selected views writes this link.
  bool HasSelection();

  void LoadFromRecord(const LinkRow& row);
  [[nodiscard]] bool LoadFromService(const ServiceObject& link);
  // When the default view lacks either table, the link is read and left without both.
  [[nodiscard]] bool LoadFromStream(TLVDescriptor& stream);
  // Fails for more than ten from-fields or to-indexes, but not for a link that does not open.
  [[nodiscard]] bool SaveToStream(TLVDescriptor& stream);

 private:
  bool IsLoaded() const { return unreadFromFields_ == 0 && unreadToIndexes_ == 0; }
  bool LoadLists();
  bool LoadFromFields(FieldList& fields) const;
  bool LoadToIndexes(IndexList& indexes) const;
  bool LoadFromFieldsFromService(FieldList& fields) const;
  bool LoadToIndexesFromService(IndexList& indexes) const;

  DictView& view_;
  DictTable* fromTable_ = nullptr;
  DictTable* toTable_ = nullptr;
  FieldList fromFields_;
  IndexList toIndexes_;
  LinkOptions options_;
  DictHelp help_;
  ServiceObject serviceObject_;  // from which the lists are read, on that route
  std::size_t openCount_ = 0;

  // The stored rows of each list that are still to be read.
  std::size_t unreadFromFields_ = 0;
  std::size_t unreadToIndexes_ = 0;
};

}  // namespace tsdb
