#include "formula/runtime/text_search.h"

namespace tsdb {

FLTextSearch::FLTextSearch(std::u16string_view sought) : sought_(sought) {
  if (sought.size() <= kShortLength) return;
  overlaps_.resize(sought.size());
  for (std::size_t i = 1; i < sought.size(); ++i) {
    overlaps_[i] = Advance(overlaps_[i - 1], sought[i]);
  }
}

std::optional<std::size_t> FLTextSearch::FindIn(std::u16string_view text, std::size_t from) const {
  if (overlaps_.empty()) {
    const std::size_t index = text.find(sought_, from);
    return index == std::u16string_view::npos ? std::nullopt : std::optional(index);
  }

  std::size_t matched = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    matched = Advance(matched, text[i]);
    if (matched == sought_.size()) return i + 1 - matched;
  }
  return std::nullopt;
}

std::size_t FLTextSearch::Advance(std::size_t matched, char16_t unit) const {
  while (matched > 0 && sought_[matched] != unit) matched = overlaps_[matched - 1];
  return sought_[matched] == unit ? matched + 1 : 0;
}

}  // namespace tsdb
