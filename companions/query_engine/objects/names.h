// Names of properties, columns, servers and databases are matched without regard to case.
#pragma once

#include <string_view>

#include "platform/text/characters.h"

namespace tsdb::qe {

inline bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.empty() || b.empty()) return a == b;
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                        b.data(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

}  // namespace tsdb::qe
