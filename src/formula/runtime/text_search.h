// Finding one text in others, unit by unit, in a time that is linear in their lengths.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace tsdb {

class FLTextSearch {
 public:
  // Up to this length a text is simply tried at every position, which needs no memory.
  static constexpr std::size_t kShortLength = 32;

  // Refers to `sought`, and does not copy it.
  explicit FLTextSearch(std::u16string_view sought);

  // The index of the first occurrence that starts at or after `from`. The empty text occurs
  // everywhere up to the end.
  std::optional<std::size_t> FindIn(std::u16string_view text, std::size_t from = 0) const;

 private:
  // How many units match after one more, when `matched` did before it.
  std::size_t Advance(std::size_t matched, char16_t unit) const;

  std::u16string_view sought_;
  // For each start of `sought_`, by its last index: the length of the longest shorter start that it
  // also ends with.
  std::vector<std::size_t> overlaps_;
};

}  // namespace tsdb
