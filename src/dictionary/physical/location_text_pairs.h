// A fixed number of pairs of texts, kept beside the location descriptions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/text/kstring.h"

namespace tsdb {

class LocationTextPairs {
 public:
  struct Entry {
    std::optional<KStringW> first;
    std::optional<KStringW> second;
    std::uint16_t value = 1;
  };

  explicit LocationTextPairs(std::size_t count = 0) : entries_(count) {}

  std::size_t size() const { return entries_.size(); }
  // Null past the end.
  Entry* At(std::size_t position) { return position < size() ? &entries_[position] : nullptr; }
  void FreeEntries() { entries_ = std::vector<Entry>(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace tsdb
