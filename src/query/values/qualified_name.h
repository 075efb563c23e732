#pragma once

#include <optional>
#include <string_view>

namespace tsdb {

struct QualifiedName {
  std::u16string_view table;
  std::u16string_view field;
};

// Splits at the first ".", or else at the first ":". The parts point into `name`.
constexpr std::optional<QualifiedName> SplitQualifiedName(std::u16string_view name) {
  std::size_t separator = name.find(u'.');
  if (separator == name.npos) separator = name.find(u':');
  if (separator == name.npos) return std::nullopt;
  return QualifiedName{name.substr(0, separator), name.substr(separator + 1)};
}

}  // namespace tsdb
