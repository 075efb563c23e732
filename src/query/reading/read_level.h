#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "query/reading/dict_read_table_info.h"

namespace tsdb {

// The tables of one level, for one combination of the records above it.
//
// They fall into groups by their links' lookup kinds: those in parallel, those of the product, and
// each one in series by itself. One group is read to its end before the next, and meanwhile the
// others hold no record.
class ReadLevel {
 public:
  explicit ReadLevel(std::span<DictReadTableInfo* const> tables);

  // Moves to the level's next combination. Past the last, no table holds a record.
  Status ReadNextAtLevel(FieldValueSource& source, bool& got);
  void RewindLevel();

 private:
  struct Group {
    bool HoldsRecord() const;
    Status ReadEach(FieldValueSource& source, std::size_t first);
    Status ReadNextProduct(FieldValueSource& source);

    QELookupKind kind;
    std::vector<DictReadTableInfo*> tables;
  };

  std::vector<Group> groups_;
  std::size_t current_ = 0;
};

}  // namespace tsdb
