// Tables of 32-bit numbers for the reading machinery to read. A link finds the numbers that equal
// the values that it seeks, whatever their type.
#pragma once

#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "dictionary/physical/physical_table.h"
#include "foundation/messages/dictionary_messages.h"
#include "foundation/variants/variant_compare.h"
#include "query/reading/table_reader.h"
#include "query/values/typed_value.h"

namespace tsdb {

class MemoryTables final : public TableOpener {
 public:
  using Row = std::vector<std::optional<std::int32_t>>;
  using Rows = std::vector<Row>;

  Status Open(const PhysicalTable& table, std::unique_ptr<TableReader>& reader) override {
    const auto found = rows.find(table.GetAlias());
    if (found == rows.end()) return DictionaryError::kTableNotOpened;
    reader = std::make_unique<Reader>(found->second);
    return kOk;
  }

  std::map<KStringW, Rows> rows;  // by alias

 private:
  class Reader final : public TableReader {
   public:
    explicit Reader(const Rows& rows) : rows_(rows) {}

    Status CountRecords(std::size_t& count) override {
      count = rows_.size();
      return kOk;
    }
    void Restart() override { next_ = 0; }

    Status ReadNext(bool& got) override {
      got = next_ < rows_.size();
      return next_++ <= rows_.size() ? kOk : CKError::kFailure;
    }

    Status ReadNextMatch(const LookupKey& key, bool& got) override {
      Status status = ReadNext(got);
      while (got && !Matches(key)) status = ReadNext(got);
      return status;
    }

    Status ReadValue(const PhysicalField& field, MutableByteSpan value, bool& isNull) override {
      const auto& cell = CellOf(field);
      isNull = !cell;
      if (cell) std::memcpy(value.data(), &*cell, sizeof *cell);
      return kOk;
    }

   private:
    const Row::value_type& CellOf(const PhysicalField& field) const {
      return rows_.at(next_ - 1).at(field.GetTable().IndexOfField(field).value());
    }

    bool Matches(const LookupKey& key) const {
      for (std::size_t i = 0; i < key.parts.size(); ++i) {
        const auto& cell = CellOf(*key.index->GetKeyField(i));
        if (!cell) return false;
        Variant sought;
        Variant stored;
        if (ValueToVariant(key.parts[i].value.data(), key.parts[i].type, sought) != kOk ||
            ValueToVariant(&*cell, kDbInt32, stored) != kOk ||
            CKVariantCompare(sought, stored, true) != VARCMP_EQ) {
          return false;
        }
      }
      return true;
    }

    const Rows& rows_;
    std::size_t next_ = 0;
  };
};

}  // namespace tsdb
