// The comparisons of record texts that the catalogue keeps coming back to.
#pragma once

#include <string_view>

#include "query/database/string_handle.h"

namespace tsdb {

// How a name is looked up.
enum class NameMatch {
  kExact,
  kLoose,  // ignoring case and the blanks at both ends
};

// Empty for the null handle.
inline std::u16string_view QETextOf(const QEStringHandle& handle) {
  return handle ? handle->view() : std::u16string_view();
}

// No name matches the null handle.
inline bool QENameMatches(const QEStringHandle& handle, std::u16string_view name, NameMatch match) {
  if (!handle) return false;
  return match == NameMatch::kExact
             ? QECompareStrings(*handle, name, QECase::kMatch, QEBlanks::kKeep)
             : QECompareStrings(*handle, name, QECase::kIgnore, QEBlanks::kIgnore);
}

// The null handle equals only itself.
inline bool QESameText(const QEStringHandle& a, const QEStringHandle& b, QECase letterCase,
                       QEBlanks blanks = QEBlanks::kKeep) {
  return a && b ? QECompareStrings(*a, *b, letterCase, blanks) : a == b;
}

}  // namespace tsdb
