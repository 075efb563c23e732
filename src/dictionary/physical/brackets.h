#pragma once

#include <optional>
#include <string_view>

namespace tsdb {

// The "name" of "[name]"; nothing for a text that is not in brackets.
constexpr std::optional<std::u16string_view> InsideBrackets(std::u16string_view text) {
  if (!text.starts_with(u'[') || !text.ends_with(u']')) return std::nullopt;
  return text.substr(1, text.size() - 2);
}

}  // namespace tsdb
