#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "dictionary/model/index_in_table.h"
#include "foundation/objects/dependents.h"
#include "foundation/text/kstring.h"

namespace tsdb {

class FieldInTable;

// A table as the query engine sees it, whether a dictionary or the engine's catalogue holds it.
// It tells its dependents when its owner deletes it.
class TableInDictionary : public CKObjectWithID {
 public:
  // Where the table is drawn in a diagram of links.
  struct BoxPosition {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
  };

  using CKObjectWithID::CKObjectWithID;

  virtual bool IsFileTable() const { return false; }
  virtual bool IsDictTable() const { return false; }

  virtual KStringW GetNameCopy() const = 0;
  virtual KStringW GetHelpText() const { return {}; }
  // Dictionary tables have no description.
  virtual KStringW GetDescription() const { return {}; }

  KStringW GetNameString() const { return GetNameCopy(); }
  // Name, description or both, as the user's options say.
  KStringW GetDisplayName() const;

  // The fields are there once Open has succeeded. ScopedOpen pairs the two.
  [[nodiscard]] virtual bool Open() = 0;
  virtual void Close() = 0;

  // Nothing when the table cannot be opened.
  virtual std::optional<std::vector<FieldInTable*>> GetFieldList() = 0;

  // The rest has meaning only for the tables of the query engine's catalogue.
  virtual std::vector<IndexInTable> CollectIndexes() const { return {}; }
  virtual std::optional<KStringW> GetIndexName(std::size_t /*index*/) const { return {}; }
  virtual KStringW DescribeFieldIndexes(const FieldInTable& /*field*/) const { return {}; }
  virtual BoxPosition GetBoxPosition() const { return {}; }
  virtual void SetBoxPosition(const BoxPosition& /*position*/) {}
  virtual bool IsSQLTable() const { return false; }
  virtual bool HasTableOptionTwo() const { return false; }
  virtual bool IsOnSameServer(const TableInDictionary& /*other*/) const { return false; }
  virtual bool CanJoinOnServer() const { return false; }
};

}  // namespace tsdb
